#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fooddb {

// A household measure of a food: "1.0" "cup" weighing 227 grams.
struct SrMeasure {
    double amount = 0;
    std::string name;
    double grams = 0;
};

// One food of the USDA Standard Reference as the archive holds it: amounts per 100 grams of edible
// portion under the archive's nutrient names; a nutrient that was not analysed is absent.
struct SrFood {
    std::string ndb;  // the 5-digit NDB number, its first two digits the food group
    std::string description;
    std::vector<SrMeasure> measures;
    std::map<std::string, double> nutrients;
    std::string place;  // the file it came from, for messages

    std::optional<double> Nutrient(const std::string& name) const;
};

// Reads the foods that foods.index of the unpacked archive lists as current (the archive also
// keeps files of foods withdrawn in earlier releases, listed in deprecated.index), in NDB order.
std::vector<SrFood> ReadSrFoods(const std::filesystem::path& directory);

// The same for one food file.
SrFood ReadSrFoodFile(const std::filesystem::path& file);

}  // namespace fooddb
