#pragma once

#include "core/platform/unique_handle.h"
#include "core/services/interface_ref.h"
#include "engine/avionics.h"
#include "engine/menu_code.h"
#include "engine/object_library.h"

#include <filesystem>

// Each of these loads a real plug-in the way its engine module would, and unloads it when it goes. Such an object is
// false when the plug-in could not be loaded or handed nothing out.

namespace standin {

template <typename Product>
class Plugin
{
public:
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    Product* get() const { return m_Product; }
    Product* operator->() const { return m_Product; }
    Product& operator*() const { return *m_Product; }
    explicit operator bool() const { return m_Product != nullptr; }

protected:
    Plugin(const std::filesystem::path& path, const char* exitExport)
        : m_Library{LoadLibraryW(path.c_str())}, m_Exit{find<int (*)()>(exitExport)}
    {}

    ~Plugin()
    {
        if (m_Exit)
            m_Exit();
    }

    template <typename Export>
    Export find(const char* name) const
    {
        return m_Library ? findExport<std::remove_pointer_t<Export>>(m_Library.get(), name) : nullptr;
    }

    UniqueLibrary m_Library;
    Product* m_Product = nullptr;

private:
    int (*m_Exit)();
};

/// Loading the avionics data and releasing it again is left to the user.
class AvionicsPlugin : public Plugin<fltIAvionicsClass>
{
public:
    explicit AvionicsPlugin(const std::filesystem::path& path);

private:
    InterfaceRef<fltIAvionicsClass> m_Avionics;
};

/// `objInitDLL` and `objExitDLL`, which frame a flight, are left to the user.
class ObjectLibraryPlugin : public Plugin<objIObjectDLLClass>
{
public:
    explicit ObjectLibraryPlugin(const std::filesystem::path& path);
};

/// The screen is open while this lives, so its controls must be in the menu system first.
class MenuCodePlugin : public Plugin<mnuIMenuCodeClass>
{
public:
    explicit MenuCodePlugin(const std::filesystem::path& path);
};

} // namespace standin
