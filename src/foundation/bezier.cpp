/*
 * Evaluates a cubic curve, searches it for the time nearest to a point, and works out how long a
 * move along straight lines takes. The search samples the whole curve coarsely and then samples
 * ever smaller windows around the best time so far.
 */
#include "foundation/bezier.h"

#include <limits>

namespace Morwick {

namespace {

constexpr int SamplesPerPass = 10;
constexpr int Refinements = 4;

}  // namespace

void Bezier::Describe(Type<Bezier>& type) {
    type.Field("P1", &Bezier::P1).Field("P2", &Bezier::P2).Field("P3", &Bezier::P3).Field("P4", &Bezier::P4);
}

void Bezier::SetPoints(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    P1 = p1;
    P2 = p2;
    P3 = p3;
    P4 = p4;
}

Vec3 Bezier::Evaluate(float time) const {
    const float t = Clamp01(time);
    // The Bernstein form multiplied out by powers of t and nested; t = 0 leaves P1, and t = 1 adds
    // up to P4.
    return P1 + t * (3.0F * (P2 - P1) + t * (3.0F * (P1 + P3) - 6.0F * P2 + t * (3.0F * (P2 - P3) - P1 + P4)));
}

float Bezier::ClosestTimeOnBezier(Vec3 point) const {
    float time = ClosestSample(point, 0, 1);
    float window = 1.0F / SamplesPerPass;
    for (int pass = 0; pass < Refinements; ++pass) {
        // If the first pass finds 0.4, this one samples 0.3 to 0.5 in steps of 0.02, and the next
        // window is 0.1 / 9. Only the surroundings of the best sample are refined, so a second
        // near stretch of the curve is dropped after the first pass.
        time = ClosestSample(point, Clamp01(time - window), Clamp01(time + window));
        window /= SamplesPerPass - 1;
    }
    return time;
}

float Bezier::ClosestSample(Vec3 point, float start, float end) const {
    const float step = (end - start) / SamplesPerPass;
    float nearest = std::numeric_limits<float>::max();
    float best = 0;
    for (int sample = 0; sample < SamplesPerPass; ++sample) {
        const float time = start + step * static_cast<float>(sample);
        const Vec3 offset = Evaluate(time) - point;
        // Squared distances order the samples just as well without a root. On a tie the earlier
        // time stays.
        if (const float distance = glm::dot(offset, offset); distance < nearest) {
            nearest = distance;
            best = time;
        }
    }
    return best;
}

float PathLength::GetLength(const SceneObject& object, const std::vector<Vec3>& path) {
    float length = 0;
    Vec3 previous = object.Position();
    for (const Vec3& point : path) length += glm::distance(std::exchange(previous, point), point);
    return length;
}

float MoveDurationInPath::CalculateMoveDuration(const SceneObject& object, const std::vector<Vec3>& path,
                                                float moveSpeed) {
    if (moveSpeed < 0) throw ArgumentError(fmt::format("Move speed has wrong value: {}", moveSpeed));
    if (path.empty()) throw ArgumentError("Path doesn't exist!");
    const float length = PathLength::GetLength(object, path);
    // A path without length takes 0 seconds even at speed 0, where the division would be 0 / 0.
    return length == 0 ? 0 : length / moveSpeed;
}

}  // namespace Morwick
