/*
 * Works out a sheet's fold from the wanted place of its corner: the corner is first held to what
 * the binding allows, then the fold is laid midway between it and where it rested.
 */
#include "books/page_curl.h"

#include <algorithm>
#include <cmath>

namespace Morwick::Books {

namespace {

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vec2 WithinReach(Vec2 point, Vec2 center, float reach) {
    const float distance = glm::distance(point, center);
    return distance > reach ? center + (point - center) * reach / distance : point;
}

}  // namespace

PageCurl PageCurl::Towards(Vec2 wanted, Vec2 bookSize, FlipMode mode) {
    // A backward turn is a forward one in a mirror.
    const float side = mode == FlipMode::RightToLeft ? 1 : -1;
    const Vec2 mirror(side, 1);
    const Vec2 spineBottom(0, -bookSize.y / 2);
    const Vec2 rest(bookSize.x / 2, spineBottom.y);

    Vec2 corner = WithinReach(wanted * mirror, spineBottom, rest.x);
    corner = WithinReach(corner, -spineBottom, glm::distance(rest, -spineBottom));

    // The fold is square to the corner's way, and halves it.
    const Vec2 middle = (corner + rest) / 2.0F;
    const Vec2 way = rest - middle;
    // A corner still at rest gives no direction to divide by, so the foot stays with it.
    const Vec2 foot(way.x > 0 ? std::max(middle.x - way.y * way.y / way.x, 0.0F) : rest.x, rest.y);

    const Vec2 upwards = middle.y >= foot.y ? middle - foot : foot - middle;
    // A corner on the bottom edge puts middle and foot together; the fold is then upright.
    const float foldAngle = upwards == Vec2(0) ? 0 : AngleOf(upwards) - 90;
    return {corner * mirror, foot * mirror, foldAngle * side, AngleOf(foot - corner) * side};
}

}  // namespace Morwick::Books
