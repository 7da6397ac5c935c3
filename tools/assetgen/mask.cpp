// Coverage masks: anti-aliased rasterising of shapes (several sub-scanlines a pixel row, exact
// coverage along each), growing by a radius, blurring and combining.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

namespace {

// A row is sampled at 0.1, 0.3, 0.5, 0.7 and 0.9 of its height, so coverage at a horizontal edge
// moves in steps of 0.2.
constexpr int kSubScanlines = 5;

struct Crossing {
  float x;
  // 1 where the edge runs towards larger y, -1 where it runs back.
  int direction;
};

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Adds the coverage of the span [x0, x1) at height `weight` to a row.
void add_span(std::vector<float>& row, std::vector<float>& run, float x0, float x1, float weight) {
  // For x0 = 1.25, x1 = 3.5 and weight 0.2, pixel 1 gets 0.75 * 0.2 = 0.15, pixel 2 gets the full
  // 0.2 through `run`, and pixel 3 gets 0.5 * 0.2 = 0.1.
  const int width = static_cast<int>(row.size());
  x0 = std::clamp(x0, 0.0f, static_cast<float>(width));
  x1 = std::clamp(x1, 0.0f, static_cast<float>(width));
  if (x1 <= x0) return;
  const int i0 = static_cast<int>(x0);
  const int i1 = static_cast<int>(x1);
  if (i0 == i1) {
    row[static_cast<size_t>(std::min(i0, width - 1))] += (x1 - x0) * weight;
    return;
  }
  row[static_cast<size_t>(i0)] += (static_cast<float>(i0 + 1) - x0) * weight;
  // Whole pixels in between go into a difference array summed once per row.
  run[static_cast<size_t>(i0 + 1)] += weight;
  // i1 equals the width when the span reaches the right edge, so `run` needs one slot more than
  // `row`. With no whole pixel in between, i1 is i0 + 1 and the two changes cancel.
  run[static_cast<size_t>(i1)] -= weight;
  if (i1 < width) row[static_cast<size_t>(i1)] += (x1 - static_cast<float>(i1)) * weight;
}

}  // namespace

Mask::Mask(int width, int height)
    : width_(width), height_(height), values_(static_cast<size_t>(width * height), 0.0f) {}

void Mask::fill(const Shape& shape) {
  const Bounds b = bounds_of(shape);
  const int y_start = std::max(0, static_cast<int>(std::floor(b.min_y)));
  const int y_end = std::min(height_, static_cast<int>(std::ceil(b.max_y)) + 1);
  std::vector<float> row(static_cast<size_t>(width_));
  std::vector<float> run(static_cast<size_t>(width_ + 1));
  std::vector<Crossing> crossings;
  for (int y = y_start; y < y_end; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    std::fill(run.begin(), run.end(), 0.0f);
    for (int s = 0; s < kSubScanlines; ++s) {
      const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubScanlines;
      crossings.clear();
      for (const Contour& contour : shape.contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
          const Vec2 a = contour[i];
          const Vec2 c = contour[(i + 1) % contour.size()];
          // The test includes one end of an edge and not the other, so a contour passing through
          // sy exactly at a vertex is counted once. Horizontal edges are skipped too, which keeps
          // the divisor below from being zero.
          if ((a.y <= sy) == (c.y <= sy)) continue;
          const float t = (sy - a.y) / (c.y - a.y);
          crossings.push_back({a.x + (c.x - a.x) * t, c.y > a.y ? 1 : -1});
        }
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].direction;
        // Non-zero rule: contours overlapping in the same direction merge, while an inner contour
        // running the other way brings the sum back to 0 and leaves a hole.
        if (winding != 0)
          add_span(row, run, crossings[i].x, crossings[i + 1].x, 1.0f / kSubScanlines);
      }
    }
    float running = 0.0f;
    for (int x = 0; x < width_; ++x) {
      running += run[static_cast<size_t>(x)];
      float& v = at(x, y);
      // Taking the maximum, not the sum, means that filling the same shape twice does not thicken
      // its soft edges.
      v = std::max(v, clamp01(row[static_cast<size_t>(x)] + running));
    }
  }
}

Mask Mask::dilated(float radius) const {
  // Distance from every pixel to the nearest covered one (exact Euclidean distance transform,
  // two separable passes), then a soft edge one pixel wide at the radius.
  constexpr double kFar = 1e20;
  const int n = std::max(width_, height_);
  std::vector<double> squared(static_cast<size_t>(width_ * height_));
  for (size_t i = 0; i < squared.size(); ++i) squared[i] = values_[i] >= 0.5f ? 0.0 : kFar;
  std::vector<double> f(static_cast<size_t>(n)), d(static_cast<size_t>(n)),
      z(static_cast<size_t>(n + 1));
  std::vector<int> v(static_cast<size_t>(n));
  // One-dimensional transform: the lower envelope of the parabolas rooted at each sample.
  const auto transform = [&](int count) {
    const auto at = [](auto& vec, int i) -> auto& {
      return vec[static_cast<size_t>(i)];
    };
    const auto intersection = [&](int q, int p) {
      // The position where two parabolas meet: with f = 0 at both 0 and 3 it is 9 / 6 = 1.5,
      // halfway. q is greater than p in both calls, so the divisor is at least 2.
      return ((at(f, q) + q * q) - (at(f, p) + p * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < count; ++q) {
      double s = intersection(q, at(v, k));
      // A parabola overtaken before its own stretch begins is hidden, so it is dropped. The loop
      // cannot pass k = 0: with f at most about kFar and a divisor of at least 2, s stays near
      // -kFar / 2 or above, which is more than z[0].
      while (s <= at(z, k)) {
        --k;
        s = intersection(q, at(v, k));
      }
      ++k;
      at(v, k) = q;
      at(z, k) = s;
      at(z, k + 1) = kFar;
    }
    k = 0;
    for (int q = 0; q < count; ++q) {
      while (at(z, k + 1) < q) ++k;
      const int p = at(v, k);
      at(d, q) = (q - p) * (q - p) + at(f, p);
    }
  };
  for (int x = 0; x < width_; ++x) {
    for (int y = 0; y < height_; ++y)
      f[static_cast<size_t>(y)] = squared[static_cast<size_t>(y * width_ + x)];
    transform(height_);
    for (int y = 0; y < height_; ++y)
      squared[static_cast<size_t>(y * width_ + x)] = d[static_cast<size_t>(y)];
  }
  // The rows start from the squared column distances, so this pass adds the horizontal square to
  // the vertical one.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x)
      f[static_cast<size_t>(x)] = squared[static_cast<size_t>(y * width_ + x)];
    transform(width_);
    for (int x = 0; x < width_; ++x)
      squared[static_cast<size_t>(y * width_ + x)] = d[static_cast<size_t>(x)];
  }
  Mask out(width_, height_);
  for (size_t i = 0; i < squared.size(); ++i) {
    // With radius 2, a distance of 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0. With no covered pixel
    // at all the distances are about 1e10, so nothing grows.
    const float grown = clamp01(radius + 0.5f - static_cast<float>(std::sqrt(squared[i])));
    out.values_[i] = std::max(values_[i], grown);
  }
  return out;
}

Mask Mask::shifted(int dx, int dy) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Each target pixel looks back to its source: with dx = 2, column 5 reads column 3. Columns
      // 0 and 1 have no source and stay 0.
      const int sx = x - dx;
      const int sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out.at(x, y) = at(sx, sy);
    }
  }
  return out;
}

// Three box blurs in a row come close to a Gaussian. Beyond the border the edge pixel is repeated,
// so coverage touching the border does not fade there.
Mask Mask::blurred(int radius) const {
  Mask out = *this;
  if (radius <= 0) return out;
  std::vector<float> line;
  const float scale = 1.0f / static_cast<float>(radius * 2 + 1);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height_; ++y) {  // horizontal
      line.assign(static_cast<size_t>(width_), 0.0f);
      for (int x = 0; x < width_; ++x) {
        float sum = 0.0f;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = std::clamp(x + k, 0, width_ - 1);
          sum += out.at(sx, y);
        }
        // Results wait in `line` because the neighbours still to be summed need the values from
        // before this pass.
        line[static_cast<size_t>(x)] = sum * scale;
      }
      for (int x = 0; x < width_; ++x) out.at(x, y) = line[static_cast<size_t>(x)];
    }
    for (int x = 0; x < width_; ++x) {  // vertical
      line.assign(static_cast<size_t>(height_), 0.0f);
      for (int y = 0; y < height_; ++y) {
        float sum = 0.0f;
        for (int k = -radius; k <= radius; ++k) {
          const int sy = std::clamp(y + k, 0, height_ - 1);
          sum += out.at(x, sy);
        }
        line[static_cast<size_t>(y)] = sum * scale;
      }
      for (int y = 0; y < height_; ++y) out.at(x, y) = line[static_cast<size_t>(y)];
    }
  }
  return out;
}

// Both masks must have the same size, since the other is indexed by this one's length. Soft values
// multiply: 0.5 with 0.5 leaves 0.25.
void Mask::intersect(const Mask& other) {
  for (size_t i = 0; i < values_.size(); ++i) values_[i] *= other.values_[i];
}

void Mask::subtract(const Mask& other) {
  for (size_t i = 0; i < values_.size(); ++i) values_[i] *= 1.0f - other.values_[i];
}

}  // namespace assetgen
