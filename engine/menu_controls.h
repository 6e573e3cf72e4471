#pragma once

#include <cstdint>

// The menu system owns its controls, which last as long as their screen, and copies every text it is given.
// A `size` counts characters with the terminator; the text is cut to it.

enum class ControlKind : int32_t
{
    Button = 2,
    Edit = 7,
    List = 8
};

/// The child of a list control that shows its caption.
inline constexpr int kCaptionChildId = 1;

/// Rows count from 0.
inline constexpr int kNoRow = -1;

/// For `mnuFindText`: search the whole list.
inline constexpr int kAllRows = -1;

enum class ListOption : int32_t
{
    PictureNames = 1, ///< the rows name pictures
};

class mnuIControlClass
{
public:
    virtual void mnuShow(int visible) = 0;
    virtual void mnuEnable(int enabled) = 0;
    virtual void mnuSetCaption(const wchar_t* text) = 0;

    /// Null when there is no such child.
    virtual mnuIControlClass* mnuGetChild(int id) = 0;

protected:
    ~mnuIControlClass() = default;
};

class mnuIListControlClass : public mnuIControlClass
{
public:
    static constexpr ControlKind kKind = ControlKind::List;

    virtual void mnuClear() = 0;

    /// Adds a row at the end. A control that shows a picture takes the text as the picture's file name.
    virtual void mnuAddText(const wchar_t* text) = 0;

    /// Adds a row at the end and keeps a value with it.
    virtual void mnuAddTextWithData(const wchar_t* text, int data) = 0;
    virtual int mnuGetRowCount() = 0;

    /// The first row from `firstRow` on that has the text, or `kNoRow`.
    virtual int mnuFindText(const wchar_t* text, int firstRow, int matchPrefix = 0) = 0;

    /// `kNoRow` selects none. The screen's `mnuOnControlChanged` is not called.
    virtual void mnuSelectRow(int row) = 0;

    /// `kNoRow` when none is selected.
    virtual int mnuGetSelectedRow() = 0;

    /// Empty when no row is selected.
    virtual void mnuGetSelectedText(wchar_t* text, int size) = 0;
    virtual void mnuSetListOption(ListOption option) = 0;

protected:
    ~mnuIListControlClass() = default;
};

class mnuIEditControlClass : public mnuIControlClass
{
public:
    static constexpr ControlKind kKind = ControlKind::Edit;

    /// The screen's `mnuOnControlChanged` is not called.
    virtual void mnuSetText(const wchar_t* text) = 0;
    virtual void mnuGetText(wchar_t* text, int size) = 0;

protected:
    ~mnuIEditControlClass() = default;
};
