// DevPopup: the developers' message over the main menu. It blurs and dims the menu, shows a
// short letter from the makers and a button to dismiss it. Dismissing it clears the
// settings' `dev_popup`, so it shows once per profile; its `closed` tells the menu to show
// the waiting unlock notifications next.
//
//   auto* popup = layer.add_child(std::make_unique<DevPopup>(stage, services));
//   popup->closed.connect(this, [this] { unlocks_check(); });
//   popup->display();
#pragma once

#include <memory>

#include "engine/canvas/control.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {
class AudioServer;
class ColorRect;
class Panel;
class Tween;
}  // namespace engine
class ButtonExt;
class InputExt;
class PlayerSettings;
class RichTextLabelCustomFX;
class Stage;

// What the popup reaches; everything given outlives it.
struct DevPopupServices {
  PlayerSettings& settings;  // its `dev_popup`, cleared on dismissing
  InputExt& input_ext;
  engine::AudioServer& audio;
};

// The popup's parts, made once when it is built.
struct DevPopupParts {
  engine::ColorRect* blur = nullptr;      // "Blur", parameter "lod"
  engine::ColorRect* backdrop = nullptr;  // "Backdrop"
  RichTextLabelCustomFX* body = nullptr;  // "BodyText"
  ButtonExt* dismiss_button = nullptr;    // "DismissButton"
};

class DevPopup : public engine::Control {
 public:
  static constexpr double kBlurSeconds = 1.0;
  static constexpr double kBackdropSeconds = 0.5;
  static constexpr float kBlurLod = 3.0f;
  static constexpr float kBackdropOpacity = 0.8f;

  DevPopup(Stage& stage, const DevPopupServices& services);
  ~DevPopup() override;

  void display();
  // Clears the settings' flag, emits `closed` and frees the popup.
  void dismiss();
  // The popup has no community button: nothing to open.
  void social_invite() {}

  engine::Signal<> closed;

  const DevPopupParts& parts() const { return parts_; }

  void on_ready() override;

 private:
  void cover_fit();

  Stage& stage_;
  PlayerSettings& settings_;
  DevPopupParts parts_;
  engine::Panel* box_ = nullptr;
  engine::ObjectRef<engine::Tween> fade_tween_;
  bool dismissed_ = false;
};
