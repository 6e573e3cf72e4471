// Writes two releases of a catalog of about 250 MB, old\Game.CAT and new\Game.CAT: mostly textures, some models and a
// few MB of text, with one entry in twenty changed. With any argument they are protected.

#include "core/files/catalog.h"
#include "core/services/core_services.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using Random = std::mt19937;

template <typename Value>
void append(std::string& bytes, Value value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Smooth shading with grain, in panels of which one in five is a flat colour.
class Paint
{
public:
    explicit Paint(Random& random) : m_Random{random}, m_Seed(random()) {}

    bool isFlat(unsigned x, unsigned y) const { return panel(x, y) % 5 == 0; }

    uint8_t shade(unsigned x, unsigned y, unsigned channel)
    {
        const uint32_t base = panel(x, y) >> 5 * channel;
        return static_cast<uint8_t>(isFlat(x, y) ? base : base + (x + 2 * y) / 16 + m_Random() % 6);
    }

private:
    uint32_t panel(unsigned x, unsigned y) const { return (m_Seed + x / 256 * 7919 + y / 64) * 2654435761u >> 8; }

    Random& m_Random;
    uint32_t m_Seed;
};

// Eight bytes for every four by four texels: two colours and the sixteen choices between them.
std::string blockTexture(Random& random)
{
    const unsigned side = 256u << random() % 4;
    Paint paint{random};
    std::string bytes(128, 'H');
    for (unsigned y = 0; y < side; y += 4) {
        for (unsigned x = 0; x < side; x += 4) {
            for (int end = 0; end < 2; ++end)
                append<uint16_t>(bytes, paint.shade(x, y, 0) >> 3 << 11 | paint.shade(x, y, 1) >> 2 << 5 |
                                            paint.shade(x, y, 2) >> 3);
            append<uint32_t>(bytes, paint.isFlat(x, y) ? 0 : random());
        }
    }
    return bytes;
}

std::string plainTexture(Random& random)
{
    const unsigned side = 128u << random() % 4;
    Paint paint{random};
    std::string bytes(54, 'H');
    for (unsigned texel = 0; texel < side * side; ++texel) {
        for (unsigned channel = 0; channel < 3; ++channel)
            append(bytes, paint.shade(texel % side, texel / side, channel));
    }
    return bytes;
}

std::string model(Random& random)
{
    const unsigned vertices = 500 + random() % 6000;
    std::string bytes;
    for (unsigned vertex = 0; vertex < vertices; ++vertex) {
        const float angle = vertex * 0.2618f;
        const float radius = 1 + random() % 1000 * 0.001f;
        for (const float value : {radius * std::cos(angle), vertex / 24 * 0.25f, radius * std::sin(angle),
                                  std::cos(angle), 0.0f, std::sin(angle), vertex % 24 / 24.0f, vertex / 24 / 256.0f})
            append(bytes, value);
    }
    for (unsigned corner = 0; corner < vertices * 6; ++corner)
        append<uint16_t>(bytes, corner / 6 + corner % 2 + corner % 3 / 2 * 24);
    return bytes;
}

std::string settings(Random& random)
{
    static constexpr const char* kWords[] = {"Max",  "Min",   "Engine", "Thrust", "Drag",  "Lift",  "Pitch",  "Roll",
                                             "Gear", "Angle", "Rate",   "Fuel",   "Radar", "Range", "Weapon", "Mass"};
    const auto word = [&] { return std::string{kWords[random() % std::size(kWords)]}; };
    std::string text;
    for (unsigned lines = 50 + random() % 700; lines > 0; --lines) {
        if (lines % 12 == 0)
            text += "\r\n[" + word() + std::to_string(lines / 12) + "]\r\n";
        for (int part = 0; part < 3; ++part)
            text += word();
        text += "=" + std::to_string(random() % 20000 / 100.0) + "\r\n";
    }
    return text;
}

struct Kind
{
    const wchar_t* extension;
    std::string (*make)(Random&);
    size_t megabytes;
};

constexpr Kind kKinds[] = {
    {L"DDS", blockTexture, 150}, {L"BMP", plainTexture, 66}, {L"LOD", model, 30}, {L"INI", settings, 4}};

void writeSource(const std::wstring& path, const std::string& bytes)
{
    std::ofstream{std::filesystem::path{path}, std::ios::binary} << bytes;
}

} // namespace

int main(int count, char**)
{
    const ScopedCoreServices services;
    for (const wchar_t* folder : {L"old", L"new", L"sources", L"sources\\changed"})
        std::filesystem::create_directory(folder);

    Random random{9};
    fmgCatalogClass oldRelease;
    fmgCatalogClass newRelease;
    int number = 0;
    for (const Kind& kind : kKinds) {
        for (size_t total = 0; total < kind.megabytes * 1'000'000;) {
            const std::wstring name = L"Item" + std::to_wstring(++number) + L"." + kind.extension;
            std::wstring path = L"sources\\" + name;
            std::string bytes = kind.make(random);
            total += bytes.size();
            writeSource(path, bytes);
            oldRelease.fmgAddCatalogFile(path.c_str());
            if (number % 20 == 0) {
                // A changed entry keeps most of its bytes, as a repainted or retuned file does.
                path = L"sources\\changed\\" + name;
                const size_t part = bytes.size() / 4;
                writeSource(path, bytes.replace(part, part, kind.make(random), 0, part));
            }
            newRelease.fmgAddCatalogFile(path.c_str());
        }
    }
    const bool written = oldRelease.fmgWriteCatalog(L"old\\Game.CAT", count > 1, 1) &&
                         newRelease.fmgWriteCatalog(L"new\\Game.CAT", count > 1, 2);
    std::filesystem::remove_all(L"sources");
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
