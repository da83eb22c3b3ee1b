/*
 * Turns content values into the engine's basic types, with one `Read` overload for each.
 * `Data::As` and `Data::Get` end in these overloads, which in turn call `As` for their parts, so
 * wrong input surfaces as a `ContentError` from `Data`.
 */
#include "engine/core/Fields.h"

#include <fmt/core.h>

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Data& data, Vector& vector) {
    if (data.IsNumber()) {
        // A lone number fills every component: 2 becomes (2, 2, 2) for a `Vec3`.
        vector = Vector(data.As<float>());
        return;
    }
    const auto numbers = data.As<std::array<float, Vector::length()>>();
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = numbers[i];
}

} // namespace

void Read(const Data& data, bool& value) {
    value = data.AsBool();
}

void Read(const Data& data, float& value) {
    // Checked as a double, before the cast could overflow.
    if (std::abs(data.AsNumber()) > std::numeric_limits<float>::max())
        data.Fail("the number is out of range");
    value = static_cast<float>(data.AsNumber());
}

void Read(const Data& data, double& value) {
    value = data.AsNumber();
}

void Read(const Data& data, std::string& value) {
    value = data.AsString();
}

void Read(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Quat& value) {
    // Four numbers are a quaternion, any other list is read as Euler angles. A lone number fails,
    // because `Items` wants a list.
    if (data.Items().size() != 4) {
        value = FromEuler(data.As<Vec3>());
        return;
    }
    const auto numbers = data.As<Vec4>();
    // Content lists x, y, z, w, but the constructor takes w first.
    value = glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
}

void Read(const Data& data, Color& value) {
    if (data.IsArray()) {
        // Three channels get an alpha of 1.
        const Vec4 channels = data.Items().size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>();
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    std::optional<Color> color = ParseColor(data.AsString());
    // The palette is asked only for text that does not parse as a colour.
    if (!color && data.Links())
        color = data.Links()->FindColor(data.AsString());
    if (!color)
        data.Fail(fmt::format("\"{}\" is neither #rrggbb, #rrggbbaa nor a colour of the palette", data.AsString()));
    value = *color;
}

} // namespace engine
