#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>

namespace Extensions {

// Three floats with exact equality, usable as a hash key: components compare with float
// equality except that NaN equals NaN (so 0 equals -0, and a NaN key can be found again).
class Float3 {
  public:
    Float3(float x, float y, float z) : x_(x), y_(y), z_(z) {}

    float X() const { return x_; }
    float Y() const { return y_; }
    float Z() const { return z_; }

    bool Equals(const Float3& other) const;
    friend bool operator==(const Float3& a, const Float3& b) { return a.Equals(b); }

    // ((seed * m + h(X)) * m + h(Y)) * m + h(Z) in wrapping 32-bit arithmetic, with
    // seed = -307843816, m = -1521134295 and h the component's bit pattern, where both zeros
    // give 0 and every NaN gives the bits of the quiet NaN 0x7FC00000 (equal values, equal hashes).
    std::int32_t GetHashCode() const;

    glm::vec3 ToVector3() const { return {x_, y_, z_}; }
    static Float3 FromVector3(const glm::vec3& vector) { return {vector.x, vector.y, vector.z}; }

  private:
    float x_;
    float y_;
    float z_;
};

}  // namespace Extensions

template <>
struct std::hash<Extensions::Float3> {
    std::size_t operator()(const Extensions::Float3& value) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(value.GetHashCode()));
    }
};
