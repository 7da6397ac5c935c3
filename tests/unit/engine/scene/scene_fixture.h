// Shared pieces of the scene tests: a tree stepped with a fixed delta, and a probe node that
// logs what happens to it and runs a chosen action in its process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace scene_test {

using Log = std::vector<std::string>;

class Probe : public engine::Node {
 public:
  Probe(std::string name, Log* log) : Node(std::move(name)), log_(log) {}
  ~Probe() override {
    if (log_) log_->push_back("free " + get_name());
  }

  std::function<void(double)> on_process;  // runs after the "process" entry is logged
  bool log_notices = false;                // also log enter, exit and ready

  void process(double delta) override {
    log_->push_back("process " + get_name());
    if (on_process) on_process(delta);
  }
  void on_enter_tree() override {
    if (log_notices) log_->push_back("enter " + get_name());
  }
  void on_exit_tree() override {
    if (log_notices) log_->push_back("exit " + get_name());
  }
  void on_ready() override {
    if (log_notices) log_->push_back("ready " + get_name());
  }

 private:
  Log* log_;
};

class SceneTest : public ::testing::Test {
 protected:
  Log log;  // declared first: probes log their own freeing when the tree goes
  engine::SceneTree tree;

  Probe* probe(const std::string& name, engine::Node* parent = nullptr) {
    if (!parent) parent = tree.get_root();
    return parent->add_child(std::make_unique<Probe>(name, &log));
  }
  void frames(int count, double delta = 0.1) {
    for (int i = 0; i < count; ++i) tree.step(delta);
  }
  // The log from now on only.
  Log take_log() {
    Log taken = std::move(log);
    log.clear();
    return taken;
  }
};

}  // namespace scene_test
