/*
 * Fills quads and lines with blended colour, textured or plain. A quad is split into two
 * triangles, a triangle is cut into rows of pixels, and a row is filled from left to right while
 * texture coordinates and vertex colours advance in fixed point. A line becomes a thin quad and
 * takes the same path. Clipping happens where the bounds of the rows are limited to the canvas, so
 * the corners themselves may lie far outside it.
 */
#include "standin/graphics/rasterizer.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/graphics/pixels.h"

#include <algorithm>
#include <span>

namespace standin {

namespace {

/// A point on a triangle's edge or inside it. Doubles keep a corner far outside the canvas from shaking the rest.
struct Point
{
    double x;
    double y;
    double u;
    double v;
    // In the order in which `ColorRGBA` declares its components, as `pointOf` unpacks them and
    // `packedColor` puts them back.
    std::array<double, 4> color;

    uint32_t packedColor() const
    {
        return packColor({float(color[0]), float(color[1]), float(color[2]), float(color[3])});
    }
};

Point pointOf(const RasterVertex& vertex)
{
    const auto [red, green, blue, alpha] = vertex.color;
    return {vertex.position.x, vertex.position.y, vertex.texCoord.u, vertex.texCoord.v, {red, green, blue, alpha}};
}

Point between(const Point& a, const Point& b, double share)
{
    const auto mix = [=](double from, double to) { return from + (to - from) * share; };
    Point point{mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v), {}};
    std::ranges::transform(a.color, b.color, point.color.begin(), mix);
    return point;
}

/// The first pixel whose centre is not before `edge`, within the limits.
int firstPixelFrom(double edge, int low, int high)
{
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Both the start and the end of a span
    // come from here, so a centre exactly on a shared edge belongs to the span that starts there
    // and not to the one that ends there.
    return std::clamp(truncateTo<int>(std::ceil(edge - 0.5)), low, high);
}

/// Steps along one axis of a texture in 65536ths of a texel, from one end of a row of pixels to the other.
class TexelWalk
{
public:
    struct Neighbours
    {
        int first;
        int second;
        uint32_t share; ///< of the second, out of 256
    };

    // A row of a single pixel has no steps, and the check keeps that from dividing by zero.
    TexelWalk(double from, double to, int steps, int size, bool wrap)
        : m_Position{toFixed(from, size)},
          m_Step{steps > 0 ? (toFixed(to, size) - m_Position) / steps : 0},
          m_Size{size},
          m_Wrap{wrap}
    {}

    Neighbours next()
    {
        // The shift rounds down for negative positions too. Coordinate 0 on a texture of 4 texels
        // starts at -32768, which is texel -1 with a share of 128: half of texel 3 and half of
        // texel 0 when wrapping, texel 0 twice otherwise.
        const int64_t texel = m_Position >> 16;
        const auto share = static_cast<uint32_t>(m_Position >> 8 & 0xFF);
        m_Position += m_Step;
        // Inside the texture both neighbours exist as they are, which spares the remainder or
        // clamp for each pixel.
        if (texel >= 0 && texel < m_Size - 1)
            return {int(texel), int(texel) + 1, share};
        return {inside(texel), inside(texel + 1), share};
    }

private:
    // A texel's colour holds at its centre.
    static int64_t toFixed(double coordinate, int size) { return truncateTo<int>((coordinate * size - 0.5) * 65536); }

    int inside(int64_t texel) const
    {
        // The remainder of a negative number is negative, so the size is added before a second
        // remainder: -1 of 4 becomes 3.
        return int(m_Wrap ? (texel % m_Size + m_Size) % m_Size : std::clamp<int64_t>(texel, 0, m_Size - 1));
    }

    // Must stay declared before `m_Step`, whose initial value is computed from it.
    int64_t m_Position;
    int64_t m_Step;
    int m_Size;
    bool m_Wrap;
};

/// The vertex colours along a row of pixels.
class ColorWalk
{
public:
    ColorWalk(uint32_t from, uint32_t to, int steps) : m_From{from}, m_To{to}, m_Step{steps > 0 ? (1 << 24) / steps : 0}
    {}

    uint32_t next()
    {
        if (m_From == m_To)
            return m_From;
        // The position counts to 1 << 24, and half a unit is added for rounding. With 3 steps it
        // ends at 16777215, one short of the full value, and still gives the share 256, so the
        // last pixel gets the end colour exactly.
        const uint32_t share = (m_Position + 0x8000) >> 16;
        m_Position += m_Step;
        return mixPixels(m_From, m_To, share);
    }

private:
    uint32_t m_From;
    uint32_t m_To;
    int m_Step;
    int m_Position = 0;
};

/// `first` and `last` lie at the centres of the row's end pixels.
void fillRow(std::span<uint32_t> row, const Point& first, const Point& last, const Paint paint)
{
    // The distances between pixel centres, one fewer than the pixels.
    const int steps = static_cast<int>(row.size()) - 1;
    ColorWalk colors{first.packedColor(), last.packedColor(), steps};
    if (!paint.texture) {
        for (uint32_t& pixel : row)
            pixel = blendPixel(pixel, colors.next(), paint.blend);
        return;
    }

    const uint32_t* const texels = paint.texture->pixels.data();
    const ptrdiff_t width = paint.texture->width;
    TexelWalk across{first.u, last.u, steps, paint.texture->width, paint.wrap};
    TexelWalk down{first.v, last.v, steps, paint.texture->height, paint.wrap};
    // These two blends scale the colour by its alpha, so a clear texel leaves the pixel as it was.
    // The others use the colour whatever its alpha, and must not skip.
    const bool skipsClearTexels = paint.blend == Blend::Alpha || paint.blend == Blend::Additive;
    for (uint32_t& pixel : row) {
        // All three walks advance before a pixel may be skipped, or the rest of the row would be
        // shifted.
        const auto x = across.next();
        const auto y = down.next();
        const uint32_t tint = colors.next();
        const uint32_t* upper = texels + y.first * width;
        const uint32_t* lower = texels + y.second * width;
        // Most of a symbol's texture is clear.
        if (skipsClearTexels && (upper[x.first] | upper[x.second] | lower[x.first] | lower[x.second]) >> 24 == 0)
            continue;
        const uint32_t texel = mixPixels(mixPixels(upper[x.first], upper[x.second], x.share),
                                         mixPixels(lower[x.first], lower[x.second], x.share), y.share);
        // Multiplying by opaque white returns the texel unchanged, so leaving it out only saves
        // time.
        pixel = blendPixel(pixel, tint == kOpaqueWhite ? texel : multiplyPixels(texel, tint), paint.blend);
    }
}

void fillTriangle(const Canvas& canvas, std::array<Point, 3> corners, const Paint& paint)
{
    // Every edge is walked downwards, so two triangles find the very same points on the edge they share.
    std::ranges::sort(corners, {}, &Point::y);
    const auto& [top, middle, bottom] = corners;
    const int endY = firstPixelFrom(bottom.y, canvas.top, canvas.bottom);
    // Visits the rows whose centres lie from the top corner up to, but not including, the bottom
    // one. The edges chosen below therefore have some height at that centre, and `onEdge` does not
    // divide by zero. A flat triangle has no such row.
    for (int y = firstPixelFrom(top.y, canvas.top, canvas.bottom); y < endY; ++y) {
        const double centre = y + 0.5;
        const auto onEdge = [=](const Point& a, const Point& b) { return between(a, b, (centre - a.y) / (b.y - a.y)); };
        Point left = onEdge(top, bottom);
        Point right = centre < middle.y ? onEdge(top, middle) : onEdge(middle, bottom);
        // The middle corner can lie on either side of the long edge from top to bottom.
        if (right.x < left.x)
            std::swap(left, right);

        const int beginX = firstPixelFrom(left.x, canvas.left, canvas.right);
        const int endX = firstPixelFrom(right.x, canvas.left, canvas.right);
        const auto atPixel = [&](int x) { return between(left, right, (x + 0.5 - left.x) / (right.x - left.x)); };
        // An empty row must not get to `at`, as beginX may equal the picture's width. The check
        // also means that right.x is greater than left.x, which `atPixel` divides by.
        if (beginX < endX)
            fillRow({&canvas.picture.at(beginX, y), size_t(endX - beginX)}, atPixel(beginX), atPixel(endX - 1), paint);
    }
}

} // namespace

// The viewport's right and bottom are the last pixels inside, hence the 1 added after limiting: 0
// to 99 gives a right of 100. The lower limits, left - 1 and top - 1, turn a reversed or outlying
// viewport into an empty canvas instead of a negative one. Left and top have to be declared first,
// since right and bottom are computed from them.
Canvas::Canvas(Picture& whole, const gfxViewport& viewport)
    : picture{whole},
      left{std::clamp(viewport.left, 0, whole.width)},
      top{std::clamp(viewport.top, 0, whole.height)},
      right{std::clamp(viewport.right, left - 1, whole.width - 1) + 1},
      bottom{std::clamp(viewport.bottom, top - 1, whole.height - 1) + 1}
{}

void clearCanvas(const Canvas& canvas, uint32_t color)
{
    // On an empty canvas left may equal the picture's width, so the width is checked before `at`
    // is called.
    for (int y = canvas.top; y < canvas.bottom && canvas.left < canvas.right; ++y)
        std::fill_n(&canvas.picture.at(canvas.left, y), canvas.right - canvas.left, color);
}

void fillQuad(const Canvas& canvas, const std::array<RasterVertex, kVerticesPerQuad>& corners, const Paint& paint)
{
    const auto isFinite = [](const RasterVertex& corner) {
        return std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
    };
    // Infinity or not-a-number would spoil the sorting and the interpolation, so one such corner
    // drops the whole quad.
    if (!std::ranges::all_of(corners, isFinite))
        return;
    // The triangles share the diagonal from corner 1 to corner 2, and no pixel on it is painted
    // twice.
    fillTriangle(canvas, {pointOf(corners[0]), pointOf(corners[1]), pointOf(corners[2])}, paint);
    fillTriangle(canvas, {pointOf(corners[1]), pointOf(corners[2]), pointOf(corners[3])}, paint);
}

void fillLine(const Canvas& canvas, const RasterVertex& from, const RasterVertex& to, Blend blend)
{
    // Widened along its shorter axis, the line covers one pixel at each step of the longer one.
    const Vector2 run = to.position - from.position;
    // A line from 2, 5.5 to 6, 5.5 becomes a quad from y 5 to 6 and fills pixels 2 to 5 of row 5.
    // A line without length gets a quad without height, which paints nothing.
    const Vector2 half = std::abs(run.x) > std::abs(run.y) ? Vector2{0, 0.5f} : Vector2{0.5f, 0};
    fillQuad(canvas,
             {{{from.position - half, from.color},
               {from.position + half, from.color},
               {to.position - half, to.color},
               {to.position + half, to.color}}},
             {.texture = nullptr, .wrap = false, .blend = blend});
}

} // namespace standin
