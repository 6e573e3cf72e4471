// Finding a name in a catalog.

#include "core/files/catalog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kPrefixLength = 4;

std::wstring_view prefixOf(std::wstring_view name)
{
    return name.substr(0, kPrefixLength);
}

std::wstring_view folderOf(const wchar_t* name)
{
    const wchar_t* separator = pathFindLastSeparator(name);
    return separator ? std::wstring_view{name, separator} : std::wstring_view{};
}

// Two comparisons against the range pay when it rules out a larger share of the alphabet than they add to a search.
bool rangeFilterPays(size_t entryCount, int lowestInitial, int highestInitial)
{
    const double initialsCovered = std::abs(highestInitial - std::max(lowestInitial, L'A' - 1) + 1);
    return 2 / (std::log2(entryCount) + 2) < 1 - initialsCovered / 27;
}

} // namespace

// The tree balances itself. The order of insertion decides only which of two entries of one name is found.
void fmgCatalogClass::fmgBuildNameTree()
{
    m_NameTree.clear();
    const int count = fmgGetEntryCount();
    const auto insert = [&](int index) { m_NameTree.try_emplace(m_Directory.entries[index].name, index); };
    for (int stride = count / 2; stride > 1; stride /= 2) {
        for (int index = stride; index < count; index += stride)
            insert(index);
    }
    for (int index = 0; index < count; ++index)
        insert(index);
}

void fmgCatalogClass::fmgCollectDirectories()
{
    std::set<std::wstring_view> seen;
    for (const fmgCatalogEntry& entry : m_Directory.entries) {
        const std::wstring_view folder = folderOf(entry.name.c_str());
        if (!folder.empty() && seen.insert(folder).second)
            m_Folders.emplace_back(folder);
    }
}

void fmgCatalogClass::fmgBuildIndex()
{
    if (m_Directory.entries.empty())
        return;
    std::wstring_view lowest = prefixOf(m_Directory.entries.front().name);
    std::wstring_view highest = lowest;
    for (const fmgCatalogEntry& entry : m_Directory.entries) {
        for (const std::wstring_view prefix : {prefixOf(pathFindFileName(entry.name.c_str())), prefixOf(entry.name)}) {
            lowest = std::min(lowest, prefix);
            highest = std::max(highest, prefix);
        }
    }
    m_LowestPrefix = lowest;
    m_HighestPrefix = highest;
    if (rangeFilterPays(m_Directory.entries.size(), m_LowestPrefix[0], m_HighestPrefix[0]))
        m_Directory.header.flags |= kCatalogNameRangeFilter;
}

bool fmgCatalogClass::fmgFindFile(const wchar_t* name, const wchar_t* extension, FindMode mode)
{
    if (mode == FindMode::Exact)
        m_Found = lookUp(strView(name));
    else if (!hasExtension(extension))
        m_Found = kNotFound;
    else
        m_Found = mode == FindMode::Folder ? findInFolder(name) : lookUp(strView(pathFindFileName(name)));
    return m_Found != kNotFound;
}

bool fmgCatalogClass::hasExtension(const wchar_t* extension) const
{
    return !strIsEmpty(extension) && m_Extensions.contains(strView(extension));
}

// No separator is asked for before the folder, and later folders are not tried. Data files may rely on both.
int fmgCatalogClass::findInFolder(const wchar_t* name) const
{
    const std::wstring_view asked = folderOf(name);
    for (const std::wstring& folder : m_Folders) {
        if (asked.ends_with(folder))
            return lookUp(name + asked.size() - folder.size());
    }
    return kNotFound;
}

int fmgCatalogClass::lookUp(std::wstring_view name) const
{
    const bool outOfRange = (m_Directory.header.flags & kCatalogNameRangeFilter) &&
                            (prefixOf(name) < m_LowestPrefix || prefixOf(name) > m_HighestPrefix);
    if (name.empty() || outOfRange)
        return kNotFound;
    const auto node = m_NameTree.find(name);
    return node == m_NameTree.end() ? kNotFound : node->second;
}

std::vector<const fmgCatalogEntry*> fmgCatalogClass::entriesIn(const wchar_t* folder, const wchar_t* extension) const
{
    std::vector<const fmgCatalogEntry*> matches;
    if (!hasExtension(extension) || std::ranges::find(m_Folders, strView(folder)) == m_Folders.end())
        return matches;
    for (const fmgCatalogEntry& entry : m_Directory.entries) {
        if (folderOf(entry.name.c_str()) == folder && pathHasExtension(entry.name.c_str(), extension))
            matches.push_back(&entry);
    }
    return matches;
}
