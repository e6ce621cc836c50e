/*
 * Implements the shared drawing and contact tests in single precision. CircleHitsSegment projects
 * a circle's centre onto a terrain line, SegmentsIntersect compares the signs of Cross results,
 * and IsSegmentNearView runs SegmentsIntersect against the edges of an enlarged view before a box
 * test. Comparing against kEpsilon lets an exact zero count as touching or on the line.
 */
#include "frame/geometry.h"

#include <cmath>

#include "dxlib.h"
#include "frame/scene.h"

namespace {
constexpr float kEpsilon = 1e-10f;

float Cross(float ux, float uy, float vx, float vy) {
    float a = ux * vy;
    float b = uy * vx;
    return a - b;
}
}  // namespace

void DrawAnimAtWorld(float x, float y, int32_t flip, const int32_t* handles, int32_t count, float fps,
                     double scale, double angle) {
    int32_t t = ReadClock();
    // Every object drawn at the same rate animates in step with the clock.
    int32_t frame = static_cast<int32_t>(t / (1000.0 / static_cast<double>(fps))) % count;
    // The 1 asks DxLib for transparent drawing.
    DrawRotaGraph(static_cast<int32_t>(x - cameraX), static_cast<int32_t>(y - cameraY), scale, angle, handles[frame],
                  1, flip);
}

Vec2 VecAddScaled(float px, float py, float vx, float vy) {
    float sx = vx * frameDelta;
    float sy = vy * frameDelta;
    return Vec2{px + sx, py + sy};
}

Vec2 VecNormalize(float x, float y) {
    float len = std::sqrt(VecLengthSq(x, y));
    return Vec2{x / len, y / len};
}

float VecLengthSq(float x, float y) {
    float xx = x * x;
    float yy = y * y;
    return xx + yy;
}

bool CircleHitsSegment(float cx, float cy, float r, TerrainLine line) {
    float dx = line.x2 - line.x1;
    float dy = line.y2 - line.y1;
    float wx = cx - line.x1;
    float wy = cy - line.y1;
    float dw1 = dx * wx;
    float dw2 = dy * wy;
    float t = dw1 + dw2;
    if (t <= -kEpsilon) return false;  // the foot lies before the first end
    float dd = VecLengthSq(dx, dy);
    if (dd <= t) return false;         // at or beyond the second end; also a zero-length segment
    // The length is positive here; line (0,0)-(10,0), centre (5,3), r 4: t 50 < dd 100, foot
    // (5,0), 9 < 16, a hit.
    Vec2 n = VecNormalize(dx, dy);
    float s1 = n.x * wx;
    float s2 = n.y * wy;
    float s = s1 + s2;
    float footX = line.x1 + s * n.x;
    float footY = line.y1 + s * n.y;
    float ex = cx - footX;
    float ey = cy - footY;
    // Strict, and near the ends only the projection decides; no end-cap distance is tested.
    return VecLengthSq(ex, ey) < r * r;
}

bool IsPointAboveLine(TerrainLine line, float x, float y) {
    float a = (line.y2 - line.y1) * (x - line.x1);
    float b = (line.x2 - line.x1) * (y - line.y1);
    // Line (0,0)-(10,0), point (5,-2): a 0, b -20, c 20, so the point is above.
    float c = a - b;
    return c > -kEpsilon;
}

bool SegmentsIntersect(TerrainLine a, TerrainLine b) {
    float dax = a.x2 - a.x1;
    float day = a.y2 - a.y1;
    float c1 = Cross(dax, day, b.x1 - a.x1, b.y1 - a.y1);
    float c2 = Cross(dax, day, b.x2 - a.x1, b.y2 - a.y1);
    float pa = c1 * c2;
    if (!(pa < kEpsilon)) return false;  // a not-a-number product counts as false
    float dbx = b.x2 - b.x1;
    float dby = b.y2 - b.y1;
    float c3 = Cross(dbx, dby, a.x1 - b.x1, a.y1 - b.y1);
    float c4 = Cross(dbx, dby, a.x2 - b.x1, a.y2 - b.y1);
    float pb = c3 * c4;
    // Collinear segments give four zero crosses and count even when apart, as (0,0)-(1,0) and
    // (5,0)-(6,0).
    return pb < kEpsilon;
}

bool IsSegmentNearView(TerrainLine line) {
    float l = cameraX - 60;
    float t = cameraY - 60;
    float r = cameraX + 700;
    float b = cameraY + 540;
    const TerrainLine edges[4] = {
        {l, t, l, b, 0, 0, 0, 0},  // left
        {l, b, r, b, 0, 0, 0, 0},  // bottom
        {r, t, r, b, 0, 0, 0, 0},  // right
        {l, t, r, t, 0, 0, 0, 0},  // top
    };
    for (const TerrainLine& edge : edges) {
        if (SegmentsIntersect(line, edge)) return true;
    }
    // A segment crossing no edge lies wholly inside or wholly outside; this slightly larger box
    // keeps the inside ones.
    float minX = cameraX - 70;
    float maxX = cameraX + 720;
    float minY = cameraY - 70;
    float maxY = cameraY + 560;
    return line.x1 >= minX && line.x1 <= maxX && line.y1 >= minY && line.y1 <= maxY && line.x2 >= minX &&
           line.x2 <= maxX && line.y2 >= minY && line.y2 <= maxY;
}

bool CirclesOverlap(float x1, float y1, float r1, float x2, float y2, float r2) {
    float dx = x1 - x2;
    float dy = y1 - y2;
    float rs = r1 + r2;
    float dx2 = dx * dx;
    float dy2 = dy * dy;
    float rs2 = rs * rs;
    // Centres 10 apart with radii 5 and 5 give 100 < 100, no overlap.
    return static_cast<double>(dx2) + static_cast<double>(dy2) < static_cast<double>(rs2);
}

bool PointInRect(WorldRect rect, float x, float y) {
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}
