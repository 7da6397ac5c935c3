/*
 * Checks the node tree itself: who owns the children, in which order nodes hear about entering,
 * being ready and leaving, and what still holds when handlers or destructors change the tree
 * midway. add_child() takes ownership and returns a raw pointer, while remove_child() hands
 * ownership back. Probes write to one shared log that take_log() empties, so each comparison
 * covers only what happened since the one before.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;
using engine::ObjectRef;

// --- Ownership and order of children ---

TEST_F(SceneTest, ChildrenKeepTheirOrderAndCanBeMovedAndFound) {
  Node* root = tree.get_root();
  Probe* a = probe("a");
  Probe* b = probe("b");
  Probe* c = probe("c");
  Probe* deep = probe("deep", b);
  EXPECT_EQ(root->get_child_count(), 3);
  EXPECT_EQ(root->get_child(0), a);
  EXPECT_EQ(root->get_child(3), nullptr);
  EXPECT_EQ(root->get_child(-1), nullptr);
  EXPECT_EQ(c->get_index(), 2);
  EXPECT_EQ(deep->get_parent(), b);

  // The order goes from a, b, c to c, a, b here, back to a, b, c with the next move, and to b, c,
  // a with the last.
  root->move_child(c, 0);
  EXPECT_EQ(root->get_child(0), c);
  EXPECT_EQ(root->get_child(1), a);
  root->move_child(c, -1);  // negative counts from the end
  EXPECT_EQ(root->get_child(2), c);
  root->move_child(a, 99);  // clamped
  EXPECT_EQ(root->get_child(2), a);

  EXPECT_EQ(root->find_child("b"), b);
  // Without the second argument only direct children are searched, and deep is a child of b.
  EXPECT_EQ(root->find_child("deep"), nullptr);
  EXPECT_EQ(root->find_child("deep", true), deep);
  EXPECT_TRUE(root->is_ancestor_of(deep));
  EXPECT_FALSE(deep->is_ancestor_of(root));
}

TEST_F(SceneTest, RemoveChildGivesOwnershipBackAndReAddingKeepsReadyOnce) {
  Probe* a = probe("a");
  a->log_notices = true;
  Probe* kid = probe("kid", a);
  kid->log_notices = true;
  take_log();

  // The exit notices come from leaving the tree, not from being destroyed: the node stays alive in
  // this pointer, and its "free" entries appear only after the reset() further down.
  std::unique_ptr<Node> owned = tree.get_root()->remove_child(a);
  ASSERT_EQ(owned.get(), a);
  EXPECT_EQ(a->get_parent(), nullptr);
  EXPECT_FALSE(a->is_inside_tree());
  EXPECT_FALSE(kid->is_inside_tree());
  EXPECT_EQ(kid->get_parent(), a);  // the subtree stays whole
  EXPECT_EQ(take_log(), (Log{"exit kid", "exit a"}));

  tree.get_root()->add_child(std::move(owned));
  EXPECT_EQ(take_log(), (Log{"enter a", "enter kid"}));  // ready only the first time
  EXPECT_EQ(kid->get_tree(), &tree);

  owned = tree.get_root()->remove_child(a);
  owned.reset();
  EXPECT_EQ(take_log(), (Log{"exit kid", "exit a", "free a", "free kid"}));
}

TEST_F(SceneTest, BadCallsAreLoggedAndChangeNothing) {
  std::vector<std::string> errors;
  engine::log_sink_set([&](engine::LogLevel, std::string_view m) { errors.emplace_back(m); });
  Probe* a = probe("a");
  Probe* b = probe("b", a);
  // Four calls that must be refused: adding null, removing a node from a parent that is not its
  // own, moving such a node, and freeing the root. The frame afterwards gives a wrongly queued
  // free of the root the chance to show.
  EXPECT_EQ(tree.get_root()->add_child(std::unique_ptr<Node>()), nullptr);
  EXPECT_EQ(tree.get_root()->remove_child(b), nullptr);  // not its child
  tree.get_root()->move_child(b, 0);
  tree.get_root()->queue_free();
  frames(1);
  engine::log_sink_set({});
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_EQ(b->get_parent(), a);
  EXPECT_EQ(tree.get_root()->get_child_count(), 1);
}

// --- Notices ---

TEST_F(SceneTest, EnterParentsFirstReadyChildrenFirstExitChildrenFirst) {
  // Built by hand because probe() would put each node into the tree at once. Here the whole
  // subtree has to enter together, with its notices already switched on.
  auto top = std::make_unique<Probe>("top", &log);
  top->log_notices = true;
  auto* left = top->add_child(std::make_unique<Probe>("left", &log));
  auto* right = top->add_child(std::make_unique<Probe>("right", &log));
  auto* leaf = left->add_child(std::make_unique<Probe>("leaf", &log));
  for (Probe* p : {left, right, leaf}) p->log_notices = true;
  int entered = 0, ready = 0, exiting = 0;
  top->tree_entered.connect([&] { ++entered; });
  top->ready.connect([&] { ++ready; });
  top->tree_exiting.connect([&] {
    ++exiting;
    EXPECT_TRUE(leaf->is_inside_tree() == false);  // children have left already
  });
  EXPECT_TRUE(take_log().empty());  // nothing happens outside a tree

  Probe* raw = tree.get_root()->add_child(std::move(top));
  // Entering goes parent before child, and ready child before parent, so a node's ready handler
  // can count on its children being ready.
  EXPECT_EQ(take_log(), (Log{"enter top", "enter left", "enter leaf", "enter right", "ready leaf",
                             "ready left", "ready right", "ready top"}));
  EXPECT_TRUE(raw->is_ready());
  std::unique_ptr<Node> back = tree.get_root()->remove_child(raw);
  // Leaving is the exact reverse of entering: top, left, leaf, right becomes right, leaf, left,
  // top.
  EXPECT_EQ(take_log(), (Log{"exit right", "exit leaf", "exit left", "exit top"}));
  EXPECT_EQ((std::vector<int>{entered, ready, exiting}), (std::vector<int>{1, 1, 1}));
}

TEST_F(SceneTest, HandlersMayChangeTheTreeWhileItIsEntered) {
  // A child added by its parent's enter handler enters once; a sibling freed outright by an
  // earlier sibling's handler is skipped.
  auto top = std::make_unique<Probe>("top", &log);
  auto* first = top->add_child(std::make_unique<Probe>("first", &log));
  auto* second = top->add_child(std::make_unique<Probe>("second", &log));
  second->log_notices = true;
  Probe* added = nullptr;
  // The raw pointer is captured by value because top has been moved from, and is null, by the time
  // the handler runs.
  top->tree_entered.connect([&, raw = top.get()] {
    auto fresh = std::make_unique<Probe>("added", &log);
    fresh->log_notices = true;
    added = raw->add_child(std::move(fresh));
  });
  first->tree_entered.connect([&, raw = top.get()] { raw->remove_child(second).reset(); });
  tree.get_root()->add_child(std::move(top));
  // The added child goes through its own enter and ready at once, before first is entered. The
  // handler of first then frees second ahead of its turn, so second logs no "enter".
  EXPECT_EQ(take_log(), (Log{"enter added", "ready added", "free second"}));
  EXPECT_TRUE(added->is_inside_tree());
  EXPECT_TRUE(first->is_ready());
}

TEST_F(SceneTest, NodeRemovedFromItsOwnExitHandlerIsSafe) {
  Probe* a = probe("a");
  Probe* kid = probe("kid", a);
  std::unique_ptr<Node> grabbed;
  // The handler takes the child out of a while a's subtree is being walked for the exit notices.
  // Holding it in grabbed keeps it alive for the rest of its own exit.
  kid->tree_exiting.connect([&] { grabbed = a->remove_child(kid); });
  std::unique_ptr<Node> removed = tree.get_root()->remove_child(a);
  EXPECT_EQ(grabbed.get(), kid);
  EXPECT_EQ(a->get_child_count(), 0);
  EXPECT_FALSE(kid->is_inside_tree());
}

// --- Freeing ---

// A child that says goodbye on its way out, to whoever listens.
class Leaving : public Node {
 public:
  explicit Leaving(engine::Signal<>* goodbye) : Node("leaving"), goodbye_(goodbye) {}
  // Runs while the parent is being destroyed, after the parent's Probe part has gone, so the
  // handlers see the parent half torn down.
  ~Leaving() override { goodbye_->emit(); }

 private:
  // Not owned, and it must outlive the node. The tree outlives the locals of a test, so a test has
  // to free the node within its own body.
  engine::Signal<>* goodbye_;
};

// By the time the children go, the parent's own part is already destroyed: nothing bound to
// it may run, and handles to it read as gone.
TEST_F(SceneTest, NothingBoundToANodeRunsWhileItsChildrenAreFreed) {
  engine::Signal<> goodbye;
  Probe* parent = probe("parent");
  parent->add_child(std::make_unique<Leaving>(&goodbye));
  const ObjectRef<Node> parent_ref(parent);
  int parent_heard = 0;
  int parent_seen = 0;
  goodbye.connect(parent, [&] { ++parent_heard; });
  // Not bound to any node, so this handler does run, and it counts only if the handle still reads
  // as live. It checks the handle, while the bound handler above checks that the connection is
  // cut.
  goodbye.connect([&] { parent_seen += parent_ref ? 1 : 0; });
  parent->queue_free();
  frames(1);
  EXPECT_EQ(take_log(), (Log{"free parent"}));
  EXPECT_EQ(parent_heard, 0);
  EXPECT_EQ(parent_seen, 0);
  EXPECT_FALSE(parent_ref);
}

// --- Groups ---

TEST_F(SceneTest, GroupsListMembersInTreeOrderInsideTheTreeOnly) {
  Probe* a = probe("a");
  Probe* a1 = probe("a1", a);
  Probe* b = probe("b");
  // Joined in the reverse of tree order, so the list below cannot match merely by following the
  // order of joining.
  for (Node* n : {static_cast<Node*>(b), static_cast<Node*>(a1), static_cast<Node*>(a)})
    n->add_to_group("cards");
  a1->add_to_group("cards");  // twice is once
  EXPECT_EQ(tree.get_nodes_in_group("cards"), (std::vector<Node*>{a, a1, b}));
  a->remove_from_group("cards");
  EXPECT_FALSE(a->is_in_group("cards"));
  EXPECT_EQ(a1->get_groups().size(), 1u);

  std::unique_ptr<Node> out = tree.get_root()->remove_child(b);
  EXPECT_EQ(tree.get_nodes_in_group("cards"), (std::vector<Node*>{a1}));
  EXPECT_TRUE(b->is_in_group("cards"));  // membership travels with the node
  // add_child() puts b back at the end, and the move then brings it to the front, so the group
  // lists b before a1.
  tree.get_root()->move_child(tree.get_root()->add_child(std::move(out)), 0);
  EXPECT_EQ(tree.get_nodes_in_group("cards"), (std::vector<Node*>{b, a1}));
}

TEST_F(SceneTest, TreeDestructionGivesExitNoticesThenFrees) {
  Log own_log;
  {
    engine::SceneTree local;
    auto* p = local.get_root()->add_child(std::make_unique<Probe>("p", &own_log));
    p->log_notices = true;
    auto* q = p->add_child(std::make_unique<Probe>("q", &own_log));
    q->log_notices = true;
    // Queued while the tree is being taken down, when no frame will follow, so the call must be
    // dropped: "late" is absent from the log.
    q->tree_exiting.connect([&] { local.call_deferred([&] { own_log.push_back("late"); }); });
    own_log.clear();
  }
  EXPECT_EQ(own_log, (Log{"exit q", "exit p", "free p", "free q"}));
}

}  // namespace
}  // namespace scene_test
