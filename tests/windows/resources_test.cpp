/*
 * Reads the built program's resources back through Windows' own functions and checks its version
 * record and its icon. The version test copies the record into a buffer and queries values inside
 * it; the icon test maps the program as data, finds its one icon group and decodes the group's
 * entries by hand. ORBAVEL_PROGRAM names the program file for both.
 */
#include <windows.h>
// After windows.h, which they need.
#include <gtest/gtest.h>
#include <winver.h>

#include <string>
#include <vector>

#include "res/version.h"

namespace {

// The version record, as Windows' own functions read it from the program.
std::vector<char> versionRecord() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(ORBAVEL_PROGRAM, &ignored);
    std::vector<char> record(size);
    // A size of zero means that no record could be found. Either failure gives an empty vector,
    // which the caller must check before querying it.
    if (size == 0 || !GetFileVersionInfoA(ORBAVEL_PROGRAM, 0, size, record.data())) return {};
    return record;
}

// Looks up one text by a path such as \StringFileInfo\040C04E4\FileVersion. The value found points
// into the record, so it is copied out as a string; a missing or empty value gives an empty
// string.
std::string stringValue(std::vector<char>& record, const std::string& block,
                        const std::string& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::string path = "\\StringFileInfo\\" + block + "\\" + name;
    if (!VerQueryValueA(record.data(), path.c_str(), &value, &length) || length == 0) return {};
    return static_cast<const char*>(value);
}

TEST(ProgramResources, TheVersionRecordIsTheGamesInFrenchAndItsCodePage) {
    std::vector<char> record = versionRecord();
    ASSERT_FALSE(record.empty()) << "no version record in " << ORBAVEL_PROGRAM;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // Each half packs two 16-bit numbers, the higher first: 0x00010000 is 1.0 and 0x00000000 is
    // 0.0, together 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The value is an array of these pairs, so a length of exactly one pair means a single
    // language.
    ASSERT_EQ(length, sizeof(Translation));
    // French as spoken in France, and the Western European code page.
    EXPECT_EQ(translation->language, MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
    EXPECT_EQ(translation->codePage, version::codePage);

    // The block is named by the pair checked above in hexadecimal: 040C is French as spoken in
    // France, 04E4 is code page 1252.
    const std::string block = "040C04E4";
    EXPECT_EQ(stringValue(record, block, "FileVersion"), version::number);
    EXPECT_EQ(stringValue(record, block, "ProductVersion"), version::number);
    EXPECT_EQ(stringValue(record, block, "ProductName"), version::name);
    EXPECT_EQ(stringValue(record, block, "OriginalFilename"), "orbavel.exe");
}

// Called once for each icon group; found carries the caller's vector. The name may be a number
// packed into the pointer, so it is kept as it came and not read as text. Returning TRUE asks for
// the next group.
BOOL CALLBACK collectIcon(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    reinterpret_cast<std::vector<LPSTR>*>(found)->push_back(name);
    return TRUE;
}

// The program's icon, as Explorer shows it: its 32 x 32 picture in sixteen colours, and the
// larger sizes beside it.
TEST(ProgramResources, TheIconHoldsTheSixteenColourPictureAndTheLargerSizes) {
    // Mapped as a data file, the program's resources can be read without running any of its code.
    const HMODULE program = LoadLibraryExA(ORBAVEL_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    // RT_GROUP_ICON, in the narrow form the calls below take.
    std::vector<LPSTR> groups;
    EnumResourceNamesA(program, MAKEINTRESOURCEA(14), collectIcon, LONG_PTR(&groups));
    ASSERT_EQ(groups.size(), 1u);
    const HRSRC group = FindResourceA(program, groups.front(), MAKEINTRESOURCEA(14));
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    ASSERT_NE(bytes, nullptr);
    // A group's header: reserved, type, count; then 14 bytes an entry.
    const WORD count = *reinterpret_cast<const WORD*>(bytes + 4);
    std::vector<std::string> entries;
    for (WORD i = 0; i < count; ++i) {
        // The header takes 6 bytes, so entry 0 starts at byte 6 and entry 1 at byte 20.
        const BYTE* entry = bytes + 6 + 14 * i;
        // The width is a single byte, which cannot hold 256, so the format writes that as 0.
        const int side = entry[0] == 0 ? 256 : entry[0];
        const WORD bits = *reinterpret_cast<const WORD*>(entry + 6);
        entries.push_back(std::to_string(side) + "x" + std::to_string(bits));
    }
    // Each text is the side, then the bits a pixel: "32x4" is 32 pixels wide in 2^4 = 16 colours.
    // The order of the entries counts too.
    EXPECT_EQ(entries, (std::vector<std::string>{"32x4", "48x32", "64x32", "128x32", "256x32"}));
    // Freed last, because bytes points into the mapped program; the entries are strings of their
    // own.
    FreeLibrary(program);
}

}  // namespace
