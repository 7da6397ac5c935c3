/*
 * Copies the bytes by explicit length, so embedded zero bytes survive.
 */
#include "engine/net/http_client.h"

namespace engine {

std::string http_body_from_bytes(std::span<const std::uint8_t> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine
