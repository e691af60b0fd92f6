// Reading the two kinds of source: the plain nutrient CSV and the composition table with its mapping.
#include <gtest/gtest.h>

#include "composition_table.h"
#include "csv_file.h"
#include "input_error.h"
#include "nutrient_csv.h"
#include "temp_dir.h"
#include "value_text.h"

namespace {

TEST(ParseCsv, ReadsQuotedFieldsAndCountsLines) {
    const auto rows = fooddb::ParseCsv("a,\"b, c\",\"say \"\"hi\"\"\"\r\n\n\"two\nlines\",x\nlast", "t");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b, c", "say \"hi\""}));
    // A row carries the number of the line it starts on, counting blank lines, so that messages
    // point to the right place in the file.
    EXPECT_EQ(rows[1].line, 3);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(rows[2].line, 5);
    EXPECT_REFUSED(fooddb::ParseCsv("a\n\"open", "t.csv"), "t.csv line 2: quoted field not closed");
}

TEST(ValueText, KeepsAtMostThreeDecimalsWithoutTrailingZeros) {
    // Kilojoules to kilocalories: 1490 / 4.184 is 356.1185..., which rounds up in the third
    // decimal.
    EXPECT_EQ(fooddb::ValueText(1490 / 4.184), "356.119");
    EXPECT_EQ(fooddb::ValueText(12.5), "12.5");
    EXPECT_EQ(fooddb::ValueText(181.0), "181");
    EXPECT_EQ(fooddb::ValueText(0.0), "0");
    EXPECT_EQ(fooddb::ValueText(0.0004), "0");
    // Rounding also hides the binary error that a unit conversion can leave in the last digits.
    EXPECT_EQ(fooddb::ValueText(0.00933 * 1000), "9.33");
}

// Builds a full row of 41 fields: category, name, serving, grams, 36 nutrients and the source.
// Nutrient j holds the number j, so a column read from the wrong place shows in the value; number
// 13 is the unknown one.
std::string NutrientRow(const std::string& category, const std::string& name) {
    std::string row = category + "," + name + ",1 CUP,244";
    for (int j = 1; j <= 36; ++j) row += j == 13 ? ",?" : "," + std::to_string(j);
    return row + ",USDA SR28 01077\n";
}

TEST(ReadNutrientCsv, TakesEveryColumnInRecordOrder) {
    TempDir dir;
    const auto file = dir.Write("foods.csv", fooddb::NutrientCsvHeader() + "\n" + NutrientRow("Dairy", "MILK WHOLE") +
                                                 NutrientRow("Beef (A1)", "BEEF HEART"));
    const auto entries = fooddb::ReadNutrientCsv(file, "EVDY");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "MILK WHOLE");
    EXPECT_EQ(entries[0].serving, "1 CUP");
    EXPECT_EQ(entries[0].category, 25);
    EXPECT_EQ(entries[0].tag, "EVDY");
    // The grams of the serving come first, which puts nutrient j at values[j].
    EXPECT_EQ(entries[0].values[0], "244");
    EXPECT_EQ(entries[0].values[1], "1");
    EXPECT_EQ(entries[0].values[13], "?");
    EXPECT_EQ(entries[0].values[36], "36");
    // Both rows are read with the tag EVDY and differ only in category and name. The category Beef
    // (A1) turns the last letter into A, while Dairy leaves the tag alone.
    EXPECT_EQ(entries[1].tag, "EVDA");
    EXPECT_EQ(entries[1].origin, file.string() + " line 3");
}

TEST(ReadNutrientCsv, RefusesBadFilesNamingTheLine) {
    TempDir dir;
    // Each file below breaks one rule and is otherwise well formed up to that point, so the
    // expected message can come from that rule alone.
    const auto header = fooddb::NutrientCsvHeader() + "\n";
    EXPECT_REFUSED(fooddb::ReadNutrientCsv(dir.Write("h.csv", "category,name\n"), "EVDY"), "line 1: header is not");
    EXPECT_REFUSED(fooddb::ReadNutrientCsv(dir.Write("f.csv", header + "Dairy,MILK,1 CUP,244\n"), "EVDY"),
                   "f.csv line 2: has 4 fields, not 41");
    EXPECT_REFUSED(fooddb::ReadNutrientCsv(dir.Write("c.csv", header + NutrientRow("Milk", "MILK")), "EVDY"),
                   "c.csv line 2: unknown category \"Milk\"");
    EXPECT_REFUSED(fooddb::ReadNutrientCsv(dir.Write("n.csv", header + NutrientRow("Dairy", "Milk")), "EVDY"),
                   "n.csv line 2: name \"Milk\" is not in upper case");
    EXPECT_REFUSED(fooddb::ReadNutrientCsv(dir.path() / "missing.csv", "EVDY"), "cannot be opened");
}

// A table in the package's layout: "Label; key" headers, grams (energy kJ) per 100 g, 0 for none.
constexpr const char* kCompositionHeader =
    "\"Food Code; code\",\"Food Name; name\",\"Food Group; grup\",\"Energy; enerc\",\"Protein; protcnt\","
    "\"Carbohydrate; choavldf\",\"Total Fat; fatce\",\"Saturated Fatty acids; fasat\",\"Mono; fams\",\"Poly; fapu\","
    "\"Phytosterols; phystr\",\"Moisture; water\",\"Retinol; retol\",\"b-Carotene; cartb\",\"a-Carotene; carta\","
    "\"b-Cryptoxanthin; crypxb\",\"Total B6; vitb6c\",\"Ascorbic acids (C); vitc\",\"a-Tocopherol; tocpha\","
    "\"Vitamin E; vite\",\"Folates (B9); folsum\",\"Niacin (B3); nia\",\"Pantothenic acid (B5); pantac\","
    "\"Riboflavin (B2); ribf\",\"Thiamine (B1); thia\",\"Calcium (Ca); ca\",\"Copper (Cu); cu\",\"Iron (Fe); fe\","
    "\"Magnesium (Mg); mg\",\"Manganese (Mn); mn\",\"Phosphorus (P); p\",\"Potassium (K); k\",\"Zinc (Zn); zn\","
    "\"Cholesterol; cholc\",\"Cysteine; cys\",\"Insoluble Dietary Fiber; fibins\",\"Dietary Fiber; fibtg\","
    "\"Sodium (Na); na\"\n";

// code, name, group, then the 35 amounts in header order.
std::string CompositionRow(const std::string& code, const std::string& group, const std::string& amounts) {
    // The name holds a comma, as in \"Food F002, raw\", so it must stay quoted. Splitting at every
    // comma would shift all the amounts by one column.
    return "\"" + code + "\",\"Food " + code + ", raw\",\"" + group + "\"," + amounts + "\n";
}

// Holds the two inputs that are joined by food code. The tests mostly keep the table and vary the
// mapping.
class CompositionTable : public ::testing::Test {
protected:
    std::filesystem::path Table() const {
        // Two foods share a group and the third is alone in its own. That lets the tests tell a
        // real 0, where another food of the group has an amount, from a nutrient the whole group
        // lacks.
        return dir_.Write(
            "index.csv",
            std::string(kCompositionHeader) +
                // A carrot-like food: retinol is a plant's 0, carotenes counted, no cholesterol.
                CompositionRow(
                    "F002", "Roots and Tubers",
                    "1490,0.95,5.55,0.47,0.088,0.021,0.266,0.02132,87.69,0,0.005423,0.001,0.0002,0.00011,"
                    "0.00622,0.00019,0.00021,0.00002404,0.00022,0.0003,0.00003,0.00004,0.03509,0.00008,0.0006,"
                    "0.01673,0.00023,0.04306,0.273,0.00025,0,0.009,2.81,4.18,0.05233") +
                CompositionRow(
                    "F003", "Roots and Tubers",
                    "140,1,5,0.5,0.1,0,0.2,0,88,0,0.004,0,0,0.0001,0.005,0.0002,0.0002,0.00002,0.0002,0.0003,"
                    "0.00003,0.00004,0.03,0.00008,0.0006,0.016,0.0002,0.04,0.27,0.0002,0,0.01,2.8,4.1,0.05") +
                // A milk-like food of a group that reported neither retinol nor fibre.
                CompositionRow(
                    "L002", "Milk and Milk Products",
                    "305,3.26,4.94,4.48,2.707,1.214,0.138,0,86.64,0,0.0000137,0,0,0.00004,0.00201,0.00014,"
                    "0.00022,0.00000703,0.00008,0.00034,0.00011,0.00003,0.118,0.00003,0.00015,0.00828,0.00001,"
                    "0.09656,0.115,0.00033,0.0141,0.04,0,0,0.02546"));
    }
    std::filesystem::path Mapping(const std::string& rows) const {
        return dir_.Write("map.csv", "code,name,category,professional,serving,grams\n" + rows);
    }
    // Covers every code of the table, because a table food without a mapping row is refused.
    static constexpr const char* kAllMapped = "F002,CARROT ORANGE,Vege Yellow/Fresh,N,1 MEDIUM,61\n"
                                              "F003,CARROT BLACK,Vege Yellow/Fresh,N,1 MEDIUM,61\n"
                                              "L002,MILK WHOLE COW,Dairy,N,1 CUP,244\n";
    TempDir dir_;
};

TEST_F(CompositionTable, ConvertsUnitsIntoRecordOrder) {
    const auto entries = fooddb::ReadCompositionTable(Table(), Mapping(kAllMapped));
    ASSERT_EQ(entries.size(), 3u);
    const auto& carrot = entries[0];
    EXPECT_EQ(carrot.name, "CARROT ORANGE");
    EXPECT_EQ(carrot.tag, "IFCT");
    EXPECT_EQ(carrot.category, 69);
    EXPECT_EQ(carrot.serving, "1 MEDIUM");
    // Amounts stay per 100 g; the 61 g serving is stored beside them and scales nothing. Energy
    // goes from kJ to kcal, phytosterols from 0.02132 g to 21.32 mg and folates from 0.00002404 g
    // to 24.04 mcg, while protein, water and fibre stay in grams. The \"?\" entries are nutrients
    // for which the table has no column.
    const std::array<std::string, 37> expected = {
        "61", "356.119", "0.95", "5.55", "0.47", "0.088", "0.021", "0.266", "?", "21.32", "87.69",
        // (5423 + (1000 + 200) / 2) mcg beta-carotene equivalents / 0.6
        "10038.333", "0.11", "?", "6.22", "0.19", "0.21", "24.04", "0.22", "0.3", "0.03", "0.04", "35.09", "0.08",
        "0.6", "16.73", "0.23", "43.06", "273", "0.25", "?", "0", "0.009", "?", "2.81", "4.18", "52.33"};
    EXPECT_EQ(carrot.values, expected);
}

TEST_F(CompositionTable, MarksWhatTheFoodGroupDidNotReportAsUnknown) {
    const auto entries = fooddb::ReadCompositionTable(Table(), Mapping(kAllMapped));
    const auto& milk = entries[2];
    // The carrots have a retinol of 0 too, but there it counts as a true 0 and the carotenes still
    // give a vitamin A value.
    EXPECT_EQ(milk.values[11], "?");  // no retinol reported for milks, so no vitamin A
    EXPECT_EQ(milk.values[35], "?");  // no fibre reported in the group
    EXPECT_EQ(milk.values[31], "14.1");
    const auto& blackCarrot = entries[1];
    // The other carrot has 0.021 in this column, so the group did report it and this 0 is kept.
    EXPECT_EQ(blackCarrot.values[6], "0");   // 0 where the group reported the nutrient elsewhere
    // No food of this group has any cholesterol, so the group rule alone would give \"?\"; plants
    // are the exception.
    EXPECT_EQ(blackCarrot.values[31], "0");  // plants hold no cholesterol
}

TEST_F(CompositionTable, MarksProfessionalRecords) {
    const auto entries = fooddb::ReadCompositionTable(
        Table(), Mapping("F002,CARROT ORANGE,Vege Yellow/Fresh,N,1 MEDIUM,61\n"
                         "F003,CARROT BLACK,Recipe Items (A),Y,1 MEDIUM,61\nL002,KHOA,Cheese (A),Y,1 OZ,28.35\n"));
    // The Y in the professional column turns the last letter of IFCT into A.
    EXPECT_EQ(entries[1].tag, "IFCA");
    EXPECT_EQ(entries[2].values[0], "28.35");
}

TEST_F(CompositionTable, RefusesAMappingThatDoesNotMatchTheTable) {
    const std::string first = "F002,CARROT ORANGE,Vege Yellow/Fresh,N,1 MEDIUM,61\n";
    const std::string milk = "L002,MILK WHOLE COW,Dairy,N,1 CUP,244\n";
    // F003 is in the table but has no row in this mapping.
    EXPECT_REFUSED(fooddb::ReadCompositionTable(Table(), Mapping(first + milk)), "food code F003 has no row in");
    // F003 and L002 are unmapped here as well, yet the repeated code is what gets reported, with
    // the line of its second row.
    EXPECT_REFUSED(fooddb::ReadCompositionTable(Table(), Mapping(first + first)),
                   "map.csv line 3: food code F002 is mapped twice");
    EXPECT_REFUSED(fooddb::ReadCompositionTable(Table(), Mapping("X001,X,Dairy,N,1 CUP,1\n")),
                   "map.csv line 2: food code X001 is not in");
    EXPECT_REFUSED(fooddb::ReadCompositionTable(Table(), Mapping("F002,CARROT,Vege Yellow/Fresh,maybe,1 CUP,1\n")),
                   "professional is \"maybe\"");
    // The grams are left out, which makes five fields.
    EXPECT_REFUSED(fooddb::ReadCompositionTable(Table(), Mapping("F002,CARROT,Vege Yellow/Fresh,N,1 CUP\n")),
                   "has 5 fields, not 6");
}

TEST_F(CompositionTable, RefusesAnAmountThatIsNotANumberOrARowOfTheWrongLength) {
    const auto text = fooddb::ReadWholeFile(Table());
    auto badAmount = text;
    // Replaces everything from the F003 row to the end of the file; the + 1 keeps the line break
    // that ends the row before. The new row has 4 fields where the header has 38. Its amount is
    // bad too, but the field count is reported.
    badAmount.replace(badAmount.find("\n\"F003\"") + 1, std::string::npos, CompositionRow("F003", "Roots", "14O"));
    EXPECT_REFUSED(fooddb::ReadCompositionTable(dir_.Write("bad.csv", badAmount), Mapping(kAllMapped)),
                   "bad.csv line 3: does not have as many fields as the header");
    auto word = text;
    // The first \",140,\" is the energy of F003. The replacement has a letter O for the zero and
    // the same number of commas, so the row passes the length check and fails on the amount.
    word.replace(word.find(",140,"), 5, ",14O,");
    EXPECT_REFUSED(fooddb::ReadCompositionTable(dir_.Write("word.csv", word), Mapping(kAllMapped)),
                   "word.csv line 3: column enerc value \"14O\" is not an amount");
}

}  // namespace
