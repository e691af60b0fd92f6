// The user most tests start from: an adult of typical build and habits with stored targets. A
// test changes only the fields its case is about.
#pragma once

#include <cstring>
#include <string>

#include "user/user_record.h"

inline UserRecord TypicalUser(const std::string& name = "Sam", float age = 30.0f) {
    UserRecord user;
    std::strncpy(user.name, name.c_str(), sizeof user.name - 1);
    user.age = age;
    user.height = 70.0f;
    user.weight = 150.0f;
    user.metabolicFactor = 50;
    user.frameSize = FrameMedium;
    user.category = CategoryMale;
    user.activity = ActivityModerate;
    user.targetIntake = 2500;
    user.targetExpenditure = 2600;
    return user;
}
