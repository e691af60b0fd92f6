#include "user/rda_lines.h"

#include "user/rda_systems.h"
#include "user/user_record.h"

namespace {

bool IsLactating(int category) {
    return category == CategoryLactatingFirstHalf || category == CategoryLactatingSecondHalf;
}

// The base line of the age band: the male line, or the female one `femaleOffset` further on.
int ByAgeAndSex(int maleLine, int femaleOffset, int category) {
    return category == CategoryMale ? maleLine : maleLine + femaleOffset;
}

// The pregnancy line, the lactation line just after it, or none.
int MotherhoodIncrement(int pregnancyLine, int category) {
    if (category == CategoryPregnant) return pregnancyLine;
    if (IsLactating(category)) return pregnancyLine + 1;
    return kNoRdaLine;
}

int NasLine(float age, int category) {
    if (category == CategoryPregnant) return 46;
    if (category == CategoryLactatingFirstHalf) return 47;
    if (category == CategoryLactatingSecondHalf) return 48;
    int maleLine = age < 19.0f ? 38 : age <= 24.0f ? 39 : age <= 50.0f ? 40 : 41;
    return ByAgeAndSex(maleLine, 4, category);
}

int CanadianLine(float age, int category) {
    int maleLine = age <= 18.0f ? 55 : age <= 24.0f ? 56 : age <= 49.0f ? 57 : age <= 74.0f ? 58 : 59;
    return ByAgeAndSex(maleLine, 5, category);
}

// The tables have no lines for pregnancy or lactation; such a user gets the women's line.
int WorldHealthLine(float age, int category) { return ByAgeAndSex(age <= 19.0f ? 69 : 70, 2, category); }

int AustralianLine(float age, int category) {
    return ByAgeAndSex(age < 19.0f ? 75 : age <= 64.0f ? 76 : 77, 3, category);
}

int BritishLine(float age, int category) { return ByAgeAndSex(age < 19.0f ? 85 : age <= 50.0f ? 86 : 87, 3, category); }
}  // namespace

RdaLines ChooseRdaLines(int system, float age, int category) {
    switch (system) {
    case RdaNas: return {NasLine(age, category), kNoRdaLine};
    case RdaUnitedStates: return {category == CategoryPregnant || IsLactating(category) ? 52 : 51, kNoRdaLine};
    case RdaCanadian: return {CanadianLine(age, category), MotherhoodIncrement(65, category)};
    case RdaWorldHealth: return {WorldHealthLine(age, category), kNoRdaLine};
    case RdaAustralian: return {AustralianLine(age, category), MotherhoodIncrement(81, category)};
    case RdaBritish: return {BritishLine(age, category), MotherhoodIncrement(91, category)};
    default: return {};
    }
}
