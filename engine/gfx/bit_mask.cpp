#include "engine/gfx/bit_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "engine/gfx/image.h"

namespace engine {

namespace {

struct Edge {
  Vec2i from;
  Vec2i to;
  bool used = false;
};

float signed_area(const std::vector<Vec2>& polygon) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    twice += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
  }
  return twice * 0.5f;
}

// Corners only: a run of edges going the same way becomes one side.
std::vector<Vec2> without_straight_points(const std::vector<Vec2i>& loop) {
  std::vector<Vec2> corners;
  const std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2i prev = loop[(i + n - 1) % n];
    const Vec2i here = loop[i];
    const Vec2i next = loop[(i + 1) % n];
    const int in_x = here.x - prev.x;
    const int in_y = here.y - prev.y;
    const int out_x = next.x - here.x;
    const int out_y = next.y - here.y;
    if (in_x == out_x && in_y == out_y) continue;
    corners.emplace_back(static_cast<float>(here.x), static_cast<float>(here.y));
  }
  return corners;
}

float distance_to_segment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length_squared = ab.dot(ab);
  if (length_squared <= 0.0f) return (point - a).length();
  const float t = std::clamp((point - a).dot(ab) / length_squared, 0.0f, 1.0f);
  return (point - (a + ab * t)).length();
}

// Keeps chain[first] and chain[last] and what lies further than epsilon between them.
void simplify_chain(const std::vector<Vec2>& chain, std::size_t first, std::size_t last,
                    float epsilon, std::vector<Vec2>& out) {
  float farthest = -1.0f;
  std::size_t index = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    const float distance = distance_to_segment(chain[i], chain[first], chain[last]);
    if (distance > farthest) {
      farthest = distance;
      index = i;
    }
  }
  if (index != first && farthest > epsilon) {
    simplify_chain(chain, first, index, epsilon, out);
    simplify_chain(chain, index, last, epsilon, out);
  } else {
    out.push_back(chain[first]);
  }
}

}  // namespace

BitMask::BitMask(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

BitMask BitMask::from_alpha(const Image& image, float threshold) {
  BitMask mask(image.width(), image.height());
  for (int y = 0; y < mask.height_; ++y) {
    for (int x = 0; x < mask.width_; ++x) mask.set_bit(x, y, image.get_pixel(x, y).a > threshold);
  }
  return mask;
}

bool BitMask::get_bit(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x)] != 0;
}

void BitMask::set_bit(int x, int y, bool value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
        static_cast<std::size_t>(x)] = value ? 1 : 0;
}

int BitMask::true_count() const {
  int count = 0;
  for (std::uint8_t bit : bits_) count += bit;
  return count;
}

std::vector<std::vector<Vec2>> BitMask::opaque_to_polygons(float epsilon) const {
  std::vector<std::vector<Vec2>> polygons;
  std::vector<int> label(bits_.size(), -1);
  auto index_of = [this](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  };
  int next_label = 0;
  for (int start_y = 0; start_y < height_; ++start_y) {
    for (int start_x = 0; start_x < width_; ++start_x) {
      if (!get_bit(start_x, start_y) || label[index_of(start_x, start_y)] >= 0) continue;
      // One 4-connected area, pixel by pixel.
      const int area = next_label++;
      std::vector<Vec2i> pixels{{start_x, start_y}};
      label[index_of(start_x, start_y)] = area;
      for (std::size_t k = 0; k < pixels.size(); ++k) {
        const Vec2i p = pixels[k];
        const Vec2i neighbours[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const Vec2i n : neighbours) {
          if (!get_bit(n.x, n.y) || label[index_of(n.x, n.y)] >= 0) continue;
          label[index_of(n.x, n.y)] = area;
          pixels.push_back(n);
        }
      }
      auto inside = [&](int x, int y) { return get_bit(x, y) && label[index_of(x, y)] == area; };
      // Its boundary as edges between its pixels and the rest, each pixel walked clockwise.
      std::vector<Edge> edges;
      for (const Vec2i p : pixels) {
        if (!inside(p.x, p.y - 1)) edges.push_back({{p.x, p.y}, {p.x + 1, p.y}});
        if (!inside(p.x + 1, p.y)) edges.push_back({{p.x + 1, p.y}, {p.x + 1, p.y + 1}});
        if (!inside(p.x, p.y + 1)) edges.push_back({{p.x + 1, p.y + 1}, {p.x, p.y + 1}});
        if (!inside(p.x - 1, p.y)) edges.push_back({{p.x, p.y + 1}, {p.x, p.y}});
      }
      std::unordered_map<long long, std::vector<std::size_t>> outgoing;
      auto vertex_key = [this](Vec2i v) {
        return static_cast<long long>(v.y) * (width_ + 1) + v.x;
      };
      for (std::size_t e = 0; e < edges.size(); ++e)
        outgoing[vertex_key(edges[e].from)].push_back(e);
      // Chained into loops; where two corners of the area touch, the walk turns into the
      // pixel it came along, so diagonal neighbours stay apart.
      std::vector<Vec2> outer;
      float outer_area = 0.0f;
      for (std::size_t first = 0; first < edges.size(); ++first) {
        if (edges[first].used) continue;
        std::vector<Vec2i> loop;
        std::size_t current = first;
        while (!edges[current].used) {
          edges[current].used = true;
          loop.push_back(edges[current].from);
          const Vec2i dir{edges[current].to.x - edges[current].from.x,
                          edges[current].to.y - edges[current].from.y};
          const Vec2i right_turn{-dir.y, dir.x};
          std::size_t next = current;
          for (std::size_t candidate : outgoing[vertex_key(edges[current].to)]) {
            if (edges[candidate].used) continue;
            next = candidate;
            const Vec2i d{edges[candidate].to.x - edges[candidate].from.x,
                          edges[candidate].to.y - edges[candidate].from.y};
            if (d == right_turn) break;
          }
          if (next == current) break;
          current = next;
        }
        std::vector<Vec2> corners = without_straight_points(loop);
        const float loop_area = std::abs(signed_area(corners));
        if (loop_area > outer_area) {
          outer_area = loop_area;
          outer = std::move(corners);
        }
      }
      std::vector<Vec2> simplified = polygon_simplify(outer, epsilon);
      if (simplified.size() >= 3) polygons.push_back(std::move(simplified));
    }
  }
  return polygons;
}

std::vector<Vec2> polygon_simplify(const std::vector<Vec2>& polygon, float epsilon) {
  if (polygon.size() < 4 || epsilon <= 0.0f) return polygon;
  // Split the loop at its first point and the point farthest from it; both halves are open
  // chains that keep their ends.
  std::size_t far = 0;
  float far_distance = -1.0f;
  for (std::size_t i = 1; i < polygon.size(); ++i) {
    const float distance = (polygon[i] - polygon[0]).length();
    if (distance > far_distance) {
      far_distance = distance;
      far = i;
    }
  }
  std::vector<Vec2> chain(polygon.begin(), polygon.end());
  chain.push_back(polygon[0]);
  std::vector<Vec2> out;
  simplify_chain(chain, 0, far, epsilon, out);
  simplify_chain(chain, far, chain.size() - 1, epsilon, out);
  return out;
}

bool polygon_has_point(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[j];
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace engine
