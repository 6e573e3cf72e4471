#include "core/text/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, AreTakenApart)
{
    const struct
    {
        const wchar_t *path, *folder, *baseName, *extension, *withParent;
    } cases[] = {
        {L"C:\\A\\B\\C.DAT", L"C:\\A\\B", L"C", L"DAT", L"B\\C.DAT"},
        {L"C:\\DIR.X\\F", L"C:\\DIR.X", L"F", L"", L"DIR.X\\F"},
        {L"A.B.JPEG", L".\\", L"A.B", L"JPEG", L"A.B.JPEG"},
        {L"A\\FILE.LARGE", L"A", L"FILE.LARGE", L"", L"A\\FILE.LARGE"},
        {nullptr, L"", L"", L"", L""},
    };
    for (const auto& each : cases) {
        PathBuffer out;
        pathGetDirectory(each.path, out);
        EXPECT_STREQ(out, each.folder);
        pathGetBaseName(each.path, out);
        EXPECT_STREQ(out, each.baseName);
        EXPECT_EQ(pathGetExtension(each.path, out), !strIsEmpty(each.extension));
        EXPECT_STREQ(out, each.extension);
        pathGetNameWithParents(each.path, out, 1);
        EXPECT_STREQ(out, each.withParent);
    }
}

TEST(Paths, CombiningFoldsLeadingDotsAndJoiningDoesNot)
{
    const struct
    {
        const wchar_t *folder, *name, *combined, *joined;
    } cases[] = {
        {L"C:\\GAME", L"X.INI", L"C:\\GAME\\X.INI", L"C:\\GAME\\X.INI"},
        {L"", L"X.INI", L".\\X.INI", L"X.INI"},
        {L".\\", L"A\\X", L"A\\X", L".\\A\\X"},
        {L"C:\\GAME\\DATA\\", L"..\\.\\A\\..\\X", L"C:\\GAME\\A\\..\\X", L"C:\\GAME\\DATA\\..\\.\\A\\..\\X"},
        {L"C:\\GAME", L"..\\..\\X", L"X", L"C:\\GAME\\..\\..\\X"},
        {L"C:\\GAME", L"D:\\X", L"D:\\X", L"C:\\GAME\\D:\\X"},
        {L"C:\\GAME", L"\\\\host\\X", L"\\\\host\\X", L"C:\\GAME\\\\host\\X"},
        {L"C:\\GAME", L"", L"", L"C:\\GAME"},
    };
    for (const auto& each : cases) {
        PathBuffer out{each.name};
        pathCombine(each.folder, out, out);
        EXPECT_STREQ(out, each.combined);
        out = each.folder;
        pathJoin(each.name, out, out);
        EXPECT_STREQ(out, each.joined);
    }
}

TEST(Paths, ExtensionsAreAddedReplacedAndCut)
{
    PathBuffer out;
    pathMakeFileName(L"A", L"B", L"INI", out);
    EXPECT_STREQ(out, L"A\\B.INI");
    pathAddDefaultExtension(out, L"CAT", out);
    EXPECT_STREQ(out, L"A\\B.INI");
    pathReplaceExtension(out, L".TMP", out);
    EXPECT_STREQ(out, L"A\\B.TMP");
    EXPECT_TRUE(pathHasExtensionIn(out, {L"cat", L"tmp"}));
    pathRemovePrefix(out, L"A\\", out);
    EXPECT_STREQ(out, L"B.TMP");

    wchar_t small[7];
    pathAppendExtension(L"A.B", L"LONG", small);
    EXPECT_STREQ(small, L"A.B.LO");
}

TEST(Paths, AValidFileNameKeepsOnlyADrive)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:A?B", L"C:A_B"}, {L"AB:C", L"AB_C"}, {L"  ..\\caf\u00E9 ", L".._caf_"}, {L"1:a", L"1_a"}};
    for (const auto& [text, valid] : cases)
        EXPECT_STREQ(pathMakeValidFileName(PathBuffer{text}.data()), valid);
}

} // namespace
