// A controller source for tests: controllers are plugged in and out by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "media/input/controller_source.h"

class FakeControllers : public ControllerSource {
 public:
  void plug(int device, const std::string& name) {
    names_[device] = name;
    connected.emit(device, name);
  }
  void unplug(int device) {
    names_.erase(device);
    disconnected.emit(device);
  }
  // Already there before anyone listens.
  void preset(int device, const std::string& name) { names_[device] = name; }

  std::vector<int> devices() const override {
    std::vector<int> devices;
    for (const auto& [device, name] : names_) devices.push_back(device);
    return devices;
  }
  std::string device_name(int device) const override {
    auto it = names_.find(device);
    return it == names_.end() ? std::string() : it->second;
  }

 private:
  std::map<int, std::string> names_;
};
