/*
 * Starts three kinds of engine plug-in: the base class receives the path and the exit export's
 * name, then each constructor calls the init export if it is found.
 */
#include "standin/plugins.h"

#include "engine/plugin_exports.h"

namespace standin {

AvionicsPlugin::AvionicsPlugin(const std::filesystem::path& path) : Plugin{path, kAvionicsExitExport}
{
    if (const auto init = find<AvionicsInitExport>(kAvionicsInitExport)) {
        init(m_Library.get(), appGetInterfaceManager());
        // This init is not passed `&m_Product`, so the object is acquired by its interface, after
        // init has run.
        m_Avionics = intAcquire<fltIAvionicsClass>();
        m_Product = m_Avionics.get();
    }
}

ObjectLibraryPlugin::ObjectLibraryPlugin(const std::filesystem::path& path) : Plugin{path, kObjectLibraryExitExport}
{
    if (const auto init = find<ObjectLibraryInitExport>(kObjectLibraryInitExport))
        init(appGetInterfaceManager(), &m_Product);
}

MenuCodePlugin::MenuCodePlugin(const std::filesystem::path& path) : Plugin{path, kMenuCodeExitExport}
{
    if (const auto init = find<MenuCodeInitExport>(kMenuCodeInitExport))
        init(appGetInterfaceManager(), &m_Product);
}

} // namespace standin
