/*
 * Gathers the drawing state call by call and hands every drawing operation a full snapshot of it.
 * The setters write to `m_State`, and `state` adds what depends on the current target and on
 * whether a material is set. `gfxDrawPrimitives`, `gfxClear` and `gfxDrawText` then pass the
 * snapshot to the virtual functions, which may throw and so run inside `shielded`. Vertices are
 * not copied when they are set, so the caller's arrays must live until they are drawn.
 */
#include "core/platform/shielded.h"
#include "standin/graphics/graphics.h"

namespace standin {

namespace {

Blend blendOf(BlendOp operation)
{
    switch (operation) {
    case BlendOp::One:
        return Blend::Opaque;
    case BlendOp::Add:
    case BlendOp::BlendSrcAlphaAddDst:
        return Blend::Additive;
    case BlendOp::Modulate:
        return Blend::Multiply;
    default:
        return Blend::Alpha;
    }
}

} // namespace

DrawingState Graphics::state() const
{
    DrawingState now = m_State;
    now.renderTarget = m_Target;
    // In 2D the viewport stays the one that `gfxBegin2D` took, even when the target changes
    // afterwards.
    if (!now.in2D)
        now.viewport = m_Target->description.viewport;
    // Worked out this late because `gfxSetAlphaBlend` may be called after the texture is set. A
    // material keeps the blend stored by `gfxSetMaterial`.
    if (!now.material)
        now.blend = now.texture != kNoTexture || m_AlphaBlend ? Blend::Alpha : Blend::Opaque;
    return now;
}

void Graphics::gfxSetRenderTexture(int texture)
{
    const Texture* found = texture == kRenderToScreen ? nullptr : use(texture, L"gfxSetRenderTexture");
    // A handle that is not alive sends drawing back to the screen.
    m_State.renderTexture = found ? texture : kRenderToScreen;
}

void Graphics::gfxSetMaterial(const MaterialData* material)
{
    m_State.material = material;
    m_State.texture = material ? material->stages[0].texture : kNoTexture;
    m_State.wrap = material && material->stages[0].flags.has(kStageWrap);
    if (material)
        m_State.blend = blendOf(material->blendOp);
}

void Graphics::gfxSetTexture(int texture, int, TextureFilter, int wrap)
{
    m_State.material = nullptr;
    m_State.texture = texture;
    m_State.wrap = wrap;
}

void Graphics::gfxSetLineVertices(int vertexCount, const gfxLineVertex* vertices)
{
    m_LineVertices = {vertices, static_cast<size_t>(vertexCount)};
}

void Graphics::gfxSetQuadVertices(int quadCount, const gfxQuadVertex* vertices)
{
    m_QuadVertices = {vertices, static_cast<size_t>(quadCount) * kVerticesPerQuad};
}

void Graphics::gfxDrawPrimitives()
{
    // Checked at the draw and not in `gfxSetTexture`, as the texture can be released in between.
    if (m_State.texture != kNoTexture && !use(m_State.texture, L"gfxDrawPrimitives"))
        return;
    shielded([&, now = state()] {
        if (m_PrimitiveType == PrimitiveType::Lines) {
            // Two vertices make a line, and an odd one at the end is ignored: 5 vertices give 2
            // lines.
            for (auto rest = m_LineVertices; rest.size() >= 2; rest = rest.subspan(2))
                drawLine(now, rest[0], rest[1]);
        } else {
            for (auto rest = m_QuadVertices; !rest.empty(); rest = rest.subspan(kVerticesPerQuad))
                drawQuad(now, {rest[0], rest[1], rest[2], rest[3]});
        }
    });
}

void Graphics::gfxClear()
{
    DrawingState now = state();
    // Clearing goes by the target's own viewport, even in 2D.
    now.viewport = m_Target->description.viewport;
    shielded([&] { clear(now); });
}

void Graphics::gfxBegin2D(int)
{
    m_State.in2D = true;
    m_State.viewport = m_Target->description.viewport;
}

void Graphics::gfxDrawText(const wchar_t* text, int x, int y, int, TextAlignment alignment)
{
    if (m_State.inText)
        shielded([&] { drawText(state(), text, x, y, alignment); });
    else
        reportMisuse(L"gfxDrawText", L"no gfxBeginText");
}

} // namespace standin
