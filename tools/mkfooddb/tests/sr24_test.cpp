// Reading Standard Reference foods from an unpacked archive: values, serving, category, names and
// the rules that leave a food out, on a small archive of the package's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "input_error.h"
#include "sr24_categories.h"
#include "sr24_names.h"
#include "sr24_table.h"
#include "temp_dir.h"

namespace {

// One food file in the archive's form.
std::string FoodXml(const std::string& ndb, const std::string& name, const std::string& inside) {
    // The name stands inside double quotes, so a quote in it, as in 1/8\", must be escaped or the
    // attribute would end early. Nothing else is escaped: names with an ampersand or angle bracket
    // would make the XML malformed.
    std::string attribute;
    for (char c : name) attribute += c == '"' ? std::string("&quot;") : std::string(1, c);
    return "<food uid=\"" + ndb + "\" fcf=\"9\" pcf=\"4\" name=\"" + attribute + "\" ccf=\"4\">" + inside + "</food>";
}

// The amount is passed on as text, so a test can choose its exact spelling, such as trailing
// zeros.
std::string Nutrient(const std::string& name, const std::string& amount) {
    return "<nutrient amount=\"" + amount + "\" name=\"" + name + "\"/>";
}

// A phrase such as COOKED BOILED has its own short form beside that of COOKED alone. An empty
// short form marks filler that is dropped from names.
constexpr const char* kAbbreviations =
    "words,short\nCOOKED BOILED,BLD\nCOOKED,CKD\nWITHOUT SALT,WO/SALT\nWITH SALT,W/SALT\nWITH,W/\n"
    "SEPARABLE LEAN ONLY,LN\nALL GRADES,\nAND,\nOF,\n";
// Within a group the row with words stands before the one without, because the first match wins
// and a row without words takes whatever is left of its group.
constexpr const char* kCategories =
    "group,words,category\n13,CHOICE,Beef (A1)\n13,,Beef\n01,CHEESE,Cheese\n01,,Dairy\n11,,Vege Green/Fresh\n";

// Builds a small archive in a temporary directory. Tests add foods first and then read; the index
// is kept in memory and written out at each read, so foods added after a read appear in the next
// one.
class Sr24Archive : public ::testing::Test {
protected:
    // With listed false the food file exists but the index does not name it, which is how a
    // withdrawn food looks.
    void Add(const std::string& ndb, const std::string& name, const std::string& inside = "", bool listed = true) {
        dir_.Write(ndb + ".xml", FoodXml(ndb, name, inside));
        if (listed) index_ += ndb + "|" + name + "\r\n";
    }

    // The default names table is just its header, meaning no reviewed names. Count and left-out
    // list are reset here so that a test can read several times without mixing results.
    std::vector<fooddb::FoodEntry> Read(const std::string& names = "ndb,name\n",
                                        const std::set<std::string>& replaced = {},
                                        const std::set<std::string>& taken = {}) {
        dir_.Write("foods.index", index_);
        const fooddb::Sr24Rules rules{dir_.Write("abbreviations.csv", kAbbreviations), dir_.Write("names.csv", names),
                                      dir_.Write("categories.csv", kCategories)};
        sharing_ = 0;
        leftOut_.clear();
        return fooddb::ReadSr24Foods(dir_.path(), rules, replaced, taken, leftOut_, sharing_);
    }

    // The result refers into the given vector, so the caller must keep that vector alive; a
    // missing food throws and fails the test.
    static const fooddb::FoodEntry& Named(const std::vector<fooddb::FoodEntry>& entries, const std::string& ndb) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.reference == "USDA SR24 " + ndb; });
        if (found == entries.end()) throw std::runtime_error("no food " + ndb);
        return *found;
    }

    // The NDB numbers left out by the rule whose text holds fragment.
    std::vector<std::string> LeftOutBy(const std::string& fragment) const {
        std::vector<std::string> numbers;
        for (const auto& [rule, foods] : leftOut_) {
            if (rule.find(fragment) == std::string::npos) continue;
            // Each left-out text begins with the five-digit NDB number; anything after it is cut
            // off.
            for (const auto& food : foods) numbers.push_back(food.substr(0, 5));
        }
        return numbers;
    }

    TempDir dir_;
    std::string index_;
    fooddb::LeftOut leftOut_;
    int sharing_ = 0;
};

// The first measure is too long for a serving of 12 characters, so the tablespoon is taken
// together with its own weight of 14.2 grams.
TEST_F(Sr24Archive, TakesEachValueFromItsNutrientAndTheFirstMeasureThatFits) {
    Add("01001", "Butter, salted",
        "<measure amount=\"1.0\" name=\"slice of a large block\" grams=\"5.0\"/>"
        "<measure amount=\"1.0\" name=\"tbsp\" grams=\"14.2\"/>" +
            Nutrient("Energy", "717.0") + Nutrient("Vitamin A", "2499.0") + Nutrient("B1 (Thiamine)", "0.0050") +
            Nutrient("Vitamin E", "1.0") + Nutrient("Beta Tocopherol", "2.0") + Nutrient("Gamma Tocopherol", "10.0") +
            Nutrient("Delta Tocopherol", "100.0") + Nutrient("CYS", "0.0080") + Nutrient("Sodium", "714.0"));
    Add("01002", "Cheese, blue", Nutrient("Energy", "353.0"));
    const auto entries = Read();
    const auto& butter = Named(entries, "01001");
    EXPECT_EQ(butter.name, "BUTTER SALTED");
    EXPECT_EQ(butter.tag, "SREF");
    EXPECT_EQ(butter.category, 25);  // Dairy
    EXPECT_EQ(butter.serving, "1 TBSP");
    EXPECT_EQ(butter.values[0], "14.2");
    // Trailing zeros go, and the point with them when nothing follows it: 717.0 becomes 717 and
    // 0.0050 becomes 0.005.
    EXPECT_EQ(butter.values[1], "717");
    EXPECT_EQ(butter.values[11], "2499");
    EXPECT_EQ(butter.values[21], "0.005");
    EXPECT_EQ(butter.values[15], "1");
    EXPECT_EQ(butter.values[16], "6");  // 1 + 2/2 + 10/10 + 100 * 0.03
    EXPECT_EQ(butter.values[32], "0.008");
    EXPECT_EQ(butter.values[36], "714");
    // A nutrient that the file does not give stays unknown rather than becoming zero.
    EXPECT_EQ(butter.values[2], "?");
    EXPECT_EQ(butter.values[33], "?");
    const auto& cheese = Named(entries, "01002");
    // The CHEESE row comes before the catch-all of group 01, so this is not filed under Dairy like
    // the butter.
    EXPECT_EQ(cheese.category, 19);
    // Without a measure the serving falls back to 100 grams, the amount the values refer to.
    EXPECT_EQ(cheese.serving, "100 GM");
    EXPECT_EQ(cheese.values[0], "100");
    EXPECT_EQ(cheese.values[16], "?");
}

// Four foods, one kept: 01999 is missing from the index, 42001 is in a group above 36, and 36001
// is passed in as replaced. Just the last is reported under the newer-release rule.
TEST_F(Sr24Archive, ReadsOnlyCurrentFoodsOfGroupsOneToThirtySix) {
    Add("01001", "Butter, salted");
    Add("01999", "Butter, withdrawn", "", false);
    Add("42001", "Margarine, light");
    Add("36001", "Restaurant, soup");
    const auto entries = Read("ndb,name\n", {"36001"});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].reference, "USDA SR24 01001");
    EXPECT_EQ(LeftOutBy("newer release"), std::vector<std::string>{"36001"});
}

// The word CHOICE selects a professional category, number 6, and the tag's last letter changes
// from F to A.
TEST_F(Sr24Archive, AProfessionalCategoryGivesTheProfessionalTag) {
    Add("13001", "Beef, rib, choice, raw");
    EXPECT_EQ(Read()[0].tag, "SREA");
    EXPECT_EQ(Read()[0].category, 6);
}

// Both descriptions share a beginning far longer than 25 characters, so cutting them off there
// would give one name twice. The words that differ, BRAISED and RAW, must be kept in place of
// shared ones.
TEST_F(Sr24Archive, FoodsOfOneNameAreToldApartByTheWordsTheyDoNotShare) {
    const std::string cut = "Beef, round, bottom round, roast, separable lean only, trimmed to 1/8\" fat, ";
    Add("13010", cut + "all grades, cooked, braised");
    Add("13011", cut + "all grades, raw");
    const auto entries = Read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].name, entries[1].name);
    EXPECT_TRUE(entries[0].name.ends_with("BRAISED") || entries[0].name.find("BRAISED") != std::string::npos)
        << entries[0].name;
    EXPECT_NE(entries[1].name.find("RAW"), std::string::npos) << entries[1].name;
    for (const auto& entry : entries) EXPECT_LE(entry.name.size(), 25u) << entry.name;
    // Foods told apart by their own words do not count as sharing a name.
    EXPECT_EQ(sharing_, 0);
}

// Foods whose words are the same once filler is dropped, or whose telling words do not fit beside
// a long first word.
TEST_F(Sr24Archive, WhereNoNameTellsFoodsApartAStatedRuleKeepsOne) {
    // This word has 23 characters, which leaves room for a blank and one letter: neither WO/SALT
    // nor W/SALT fits.
    const std::string longWord = "Beansproutsandshootsmix, ";
    Add("11010", longWord + "cooked, boiled, without salt");
    Add("11011", longWord + "cooked, boiled, with salt");
    // With 24 characters there is no room for another word, so CHOICE cannot tell these two apart.
    const std::string longCut = "Beefsteakofthechuckarmxx, ";
    Add("13020", longCut + "braised, all grades");
    Add("13021", longCut + "braised, choice");
    Add("11030", "Peas, green, raw");
    // AND is filler, so the words left are the same as those of 11030 and the lower number is
    // kept.
    Add("11031", "Peas, green and raw");
    Add("11040", "Onions, raw");
    const auto entries = Read("ndb,name\n", {}, {"ONIONS RAW"});
    std::vector<std::string> kept;
    // The prefix \"USDA SR24 \" is 10 characters long, so the rest is the NDB number.
    for (const auto& entry : entries) kept.push_back(entry.reference.substr(10));
    std::sort(kept.begin(), kept.end());
    // The salt rule keeps the food without salt, and the grade rule keeps the one of all grades.
    EXPECT_EQ(kept, (std::vector<std::string>{"11010", "11030", "13020"}));
    EXPECT_EQ(LeftOutBy("salt"), std::vector<std::string>{"11011"});
    EXPECT_EQ(LeftOutBy("grade"), std::vector<std::string>{"13021"});
    EXPECT_EQ(LeftOutBy("lower NDB"), std::vector<std::string>{"11031"});
    EXPECT_EQ(LeftOutBy("another source"), std::vector<std::string>{"11040"});
    // The count covers kept and left-out foods alike: three pairs, plus the onions whose name is
    // taken elsewhere.
    EXPECT_EQ(sharing_, 7);
}

// The last three reads each refuse a names table: a reviewed name that the rules already give to
// 11030, a row for a food that was not read, and a name that breaks the rules for shipped entries.
TEST_F(Sr24Archive, AReviewedNameIsTakenAsItStandsAndMustBeItsOwn) {
    Add("11030", "Peas, green, raw (garden)");
    Add("11031", "Peas, green, raw (field)");
    const auto entries = Read("ndb,name\n11031,PEAS FIELD RAW\n");
    EXPECT_EQ(Named(entries, "11031").name, "PEAS FIELD RAW");
    EXPECT_EQ(Named(entries, "11030").name, "PEAS GREEN RAW GARDEN");
    EXPECT_REFUSED(Read("ndb,name\n11031,PEAS GREEN RAW GARDEN\n"), "reviewed name \"PEAS GREEN RAW GARDEN\"");
    EXPECT_REFUSED(Read("ndb,name\n99999,NOTHING\n"), "NDB number 99999 is not a food read");
    EXPECT_REFUSED(Read("ndb,name\n11031,peas\n"), "is not in upper case");
}

TEST_F(Sr24Archive, ADamagedFoodFileIsRefusedByName) {
    Add("01001", "Butter", "<measure amount=\"one\" name=\"cup\" grams=\"227\"/>");
    EXPECT_REFUSED(Read(), "01001.xml: measure amount \"one\" is not an amount");
    // Overwrites the file directly instead of adding it again, which would list the food twice in
    // the index.
    dir_.Write("01001.xml", "<food uid=\"01001\" name=\"Butter\"");
    EXPECT_REFUSED(Read(), "01001.xml: is not well-formed XML");
}

fooddb::NameRules Rules(const TempDir& dir) { return fooddb::NameRules(dir.Write("a.csv", kAbbreviations)); }

// Names stop at 25 characters. COOKED BOILED is matched across its comma and becomes BLD, and W/
// joins the next word without a blank. The full cheese name would take 30 characters, so SKIM
// gives way to CHEDDAR. In the margarine name 70 would still fit, but a name may not end with a
// digit. A slash or hyphen standing alone is no word.
TEST(NameRules, AbbreviatesDropsFillerAndKeepsTheFirstWordAndEarlyPartsFirst) {
    TempDir dir;
    const auto rules = Rules(dir);
    auto name = [&](const std::string& description) {
        return fooddb::NameRules::Compose(rules.Words(description), {});
    };
    EXPECT_EQ(name("Beans, kidney, cooked, boiled, without salt"), "BEANS KIDNEY BLD WO/SALT");
    EXPECT_EQ(name("Soup, cream of celery, with milk"), "SOUP CREAM CELERY W/MILK");
    EXPECT_EQ(name("Cheese, \"light\" (part skim) cheddar"), "CHEESE LIGHT PART CHEDDAR");
    EXPECT_EQ(name("Pork, fresh, loin, sirloin (chops or roasts), boneless, raw"), "PORK FRESH LOIN SIRLOIN");
    EXPECT_EQ(name("Margarine, 80% fat, tub, 70"), "MARGARINE 80% FAT TUB");
    EXPECT_EQ(name("Salt and pepper / mix - spice"), "SALT PEPPER MIX SPICE");
}

// The map goes from word position to a number, lower for the rarer word. BEEF, CHOICE and BRAISED
// take 19 characters with their blanks, leaving six, just enough for a blank and CHUCK. Choosing
// by rank does not reorder the name: BRAISED still precedes CHOICE as in the description.
TEST(NameRules, FavouredWordsComeFirstTheRarestBeforeTheOthers) {
    TempDir dir;
    const auto rules = Rules(dir);
    const auto words = rules.Words("Beef, chuck, arm pot roast, separable lean only, braised, choice");
    std::map<std::size_t, int> favoured;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].text == "CHOICE") favoured[i] = 1;
        if (words[i].text == "BRAISED") favoured[i] = 2;
    }
    EXPECT_EQ(fooddb::NameRules::Compose(words, favoured), "BEEF CHUCK BRAISED CHOICE");
}

TEST(NameRules, RefusesABadTable) {
    TempDir dir;
    EXPECT_REFUSED(fooddb::NameRules(dir.Write("a.csv", "word,short\n")), "header \"words,short\"");
    // The same words may not have two short forms; the repeated row is the one named.
    EXPECT_REFUSED(fooddb::NameRules(dir.Write("b.csv", "words,short\nAND,\nAND,&\n")), "b.csv line 3");
}

// An exclamation mark excludes a word, so the cranberry cocktail skips the juice row and falls to
// FROZEN. The orange juice matches both rows and takes the earlier. A star as group matches foods
// of other groups too, and CARROT* also matches CARROTS.
TEST(CategoryRules, TheFirstRowWhoseGroupAndWordsMatchWins) {
    TempDir dir;
    const fooddb::CategoryRules rules(
        dir.Write("c.csv", "group,words,category\n09,JUICE !COCKTAIL,Juice\n09,FROZEN,Fruit -Frozen\n"
                           "*,CANDIES,Candy\n11,CARROT* FROZEN,Vege Yellow/Frozn\n09,,Fruit Fresh/Cookd\n"));
    EXPECT_EQ(rules.CategoryOf("09001", "Orange juice, frozen"), 36);
    EXPECT_EQ(rules.CategoryOf("09002", "Cranberry juice cocktail, frozen"), 32);
    EXPECT_EQ(rules.CategoryOf("09003", "Apples, raw"), 31);
    EXPECT_EQ(rules.CategoryOf("19001", "Candies, fudge"), 16);
    EXPECT_EQ(rules.CategoryOf("11001", "Carrots, frozen, boiled"), 70);
    // Group 11 has one row, which also needs FROZEN, and no catch-all, so raw carrots have no
    // category and are refused rather than guessed.
    EXPECT_REFUSED(rules.CategoryOf("11002", "Carrots, raw"), "no row places food 11002 \"Carrots, raw\"");
    // Groups are written with two digits. This and the unknown category below are refused while
    // the table is being read, before a food is looked up.
    EXPECT_REFUSED(fooddb::CategoryRules(dir.Write("d.csv", "group,words,category\n9,,Juice\n")), "group \"9\"");
    EXPECT_REFUSED(fooddb::CategoryRules(dir.Write("e.csv", "group,words,category\n09,,Jiuce\n")), "unknown category");
}

}  // namespace
