/*
 * Loads foods from the unpacked archive, one XML file each. ReadSrFoods takes the NDB numbers from
 * foods.index, then hands the file named after each number to ReadSrFoodFile, which fills an
 * SrFood and refuses malformed content. Amounts pass through one strict number parser, and a
 * nutrient missing from the file stays missing instead of becoming 0.
 */
#include "sr24_foods.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <set>

#include "csv_file.h"
#include "input_error.h"

namespace fooddb {

namespace {

double Amount(const pugi::xml_node& node, const char* attribute, const std::string& where) {
    const std::string text = node.attribute(attribute).value();
    double amount = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be one number: "1.5g" stops before its end, and an attribute that is
    // absent reads as empty text, so both are refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || amount < 0) {
        Refuse(where, std::string(node.name()) + " " + attribute + " \"" + text + "\" is not an amount");
    }
    return amount;
}

}  // namespace

std::optional<double> SrFood::Nutrient(const std::string& name) const {
    const auto found = nutrients.find(name);
    if (found == nutrients.end()) return std::nullopt;
    return found->second;
}

SrFood ReadSrFoodFile(const std::filesystem::path& file) {
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed) Refuse(file.string(), std::string("is not well-formed XML: ") + parsed.description());
    const auto root = document.child("food");
    if (!root) Refuse(file.string(), "holds no <food> element");
    SrFood food;
    food.place = file.string();
    food.ndb = root.attribute("uid").value();
    food.description = root.attribute("name").value();
    // Later code reads the first two characters as a number and orders foods by this text, which
    // works because it is five digits.
    if (food.ndb.size() != 5 ||
        !std::all_of(food.ndb.begin(), food.ndb.end(), [](char c) { return c >= '0' && c <= '9'; }))
        Refuse(food.place, "uid \"" + food.ndb + "\" is not a 5-digit NDB number");
    if (food.description.empty()) Refuse(food.place, "food has no name");
    for (const auto& measure : root.children("measure")) {
        food.measures.push_back({Amount(measure, "amount", food.place), measure.attribute("name").value(),
                                 Amount(measure, "grams", food.place)});
    }
    for (const auto& nutrient : root.children("nutrient")) {
        const std::string name = nutrient.attribute("name").value();
        // emplace leaves an existing entry alone and reports false, so a repeated name is caught
        // instead of one amount being lost.
        if (!food.nutrients.emplace(name, Amount(nutrient, "amount", food.place)).second)
            Refuse(food.place, "nutrient \"" + name + "\" is given twice");
    }
    return food;
}

std::vector<SrFood> ReadSrFoods(const std::filesystem::path& directory) {
    const auto index = directory / "foods.index";
    // The set drops repeated numbers and sorts them; at equal length, text order is number order.
    std::set<std::string> numbers;
    const std::string text = ReadWholeFile(index);
    // The number goes up for blank lines too, so a message names the true line of the file.
    for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const auto line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (line.empty() || line == "\r") continue;
        const auto bar = line.find('|');
        if (bar != 5)
            Refuse(index.string() + " line " + std::to_string(number), "does not start with an NDB number and '|'");
        numbers.emplace(line.substr(0, bar));
    }
    std::vector<SrFood> foods;
    for (const auto& number : numbers) foods.push_back(ReadSrFoodFile(directory / (number + ".xml")));
    return foods;
}

}  // namespace fooddb
