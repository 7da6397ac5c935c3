// Paint: the on-screen view of one PaintData, wherever a paint is shown: the shop's paint
// offers (and the floating copy of a dragged paint), the codex and the statistics panel.
//
// A rounded swatch of the paint's swirling colours, framed in its rarity's colour, with a
// price beneath it when it is offered, a hover look and tooltip boxes with its name,
// description and keywords. The view reports presses; the shop decides what they do.
//
//   auto view = std::make_unique<Paint>(stage, services);
//   view->paint_data_set(paint_data);   // before it enters the screen tree: the look is built then
//   view->pressed.connect(shop, [shop](Paint& paint) { ... });
//
// The layout wires the pointer's entering and leaving the swatch, and its taking the focus,
// to hover_on and hover_off.
#pragma once

#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "rules/core/money.h"
#include "views/paints/paint_layout.h"
#include "views/tooltips/tooltips.h"

namespace engine {
class Material;
class Panel;
class Tween;
}  // namespace engine
class PaintData;
class PlayerRun;
class Stage;

// What a paint view reads from the game besides its stage. Null means none; everything given
// must outlive the view.
struct PaintServices {
  const PlayerRun* run = nullptr;  // whose cat snacks pay for an offer; none: nothing to pay with
  TooltipsServices tooltips;
};

class Paint : public engine::Control {
 public:
  // `stage` must outlive the view.
  Paint(Stage& stage, const PaintServices& services);
  ~Paint() override;

  // --- Signals ---
  engine::Signal<Paint&> pressed;  // a left click, a touch, or accept while focused

  // --- Binding and the offer ---
  void paint_data_set(std::shared_ptr<PaintData> paint_data);
  // Stores the offer's price and shows the price label.
  void price_set(Money price);
  // While a free paint is left the label shows 0; the stored price stays.
  void free_purchase_set(bool flag);
  // Disabled when bought or too dear for the run's cat snacks; a bought paint no longer
  // takes the pointer or the focus.
  void purchase_check();
  void tooltips_data_update();

  // --- Input ---
  void hover_on();
  void hover_off();

  // --- Saved form: "price", "paint_key" and, when bought, "purchased" ---
  engine::Json to_dict() const;
  void from_dict(const engine::Json& dict);

  // --- Effects ---
  void fx_spin(double spin_amount = 900.0, double duration = 0.3, double start_deg = 0.0);

  // --- Fields ---
  std::shared_ptr<PaintData> paint_data;
  Money price = 0;
  bool free_purchase = false;
  bool disabled = false;
  bool purchased = false;
  bool hovering = false;
  std::shared_ptr<engine::Material> swirl_mat;  // this view's copy of the paint's swirl
  std::unique_ptr<Tooltips> tooltips;
  double anim_phase = 0.0;  // 0 to 100, drawn per view
  double base_zoom = 4.0;   // 4 to 5, drawn per view
  bool mystery = false;     // the codex's look of an undiscovered paint; set before showing
  engine::Vec2 base_scale{1.0f, 1.0f};
  engine::Vec2 hover_scale{1.3f, 1.3f};

  // --- Layout, read by the shop (the card preview copies the background panel) ---
  const PaintLayout& layout() const { return layout_; }
  bool tooltips_dirty() const { return tooltips_dirty_; }
  engine::Tween* hover_tween() const { return hover_tween_.get(); }
  engine::Tween* spin_tween() const { return spin_tween_.get(); }

  void on_enter_tree() override;
  void process(double delta) override;
  void gui_input(const engine::InputEvent& event) override;

 private:
  void look_apply();
  void price_text_update();

  PaintServices services_;
  PaintLayout layout_;
  engine::Color price_colour_;  // the label's own colour, when the paint can be bought
  bool tooltips_dirty_ = true;
  engine::ObjectRef<engine::Tween> hover_tween_;
  engine::ObjectRef<engine::Tween> spin_tween_;
};
