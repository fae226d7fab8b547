// The shared font must show the German texts of all games, umlauts and ß included.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <string>

TEST(Schrift, HasTheGermanLetters) {
    const std::string file = std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/sansation.ttf";
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0) << file;
    FT_Set_Pixel_Sizes(face, 0, 30);
    const char32_t sign[] = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'€', U'A', U'z', U'!'};
    for (char32_t z : sign) {
        const FT_UInt index = FT_Get_Char_Index(face, z);
        EXPECT_NE(index, 0u) << "U+" << std::hex << static_cast<unsigned>(z);
        ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER), 0);
        EXPECT_GT(face->glyph->advance.x, 0) << "U+" << std::hex << static_cast<unsigned>(z);
        EXPECT_GT(face->glyph->bitmap.width * face->glyph->bitmap.rows, 0u)
            << "U+" << std::hex << static_cast<unsigned>(z);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST(Schrift, LicenceLiesBeside) {
    std::FILE* file = std::fopen((std::string(TEST_SOURCE_DIR) + "/Daten/Fonts/LICENSE").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string content;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        content.append(buffer, n);
    std::fclose(file);
    EXPECT_NE(content.find("fonts-open-sans"), std::string::npos);
    EXPECT_NE(content.find("Apache License"), std::string::npos);
}
