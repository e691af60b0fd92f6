/*
 * Holds the one shared profile and puts its identity and targets back to their unset markers.
 */
#include "user/user_record.h"

UserRecord gUser;

void ResetUser() {
    gUser.name[0] = '\0';
    gUser.targetIntake = -1;
    gUser.targetExpenditure = -1;
    gUser.age = kAgeNoUser;
    gUser.height = -1.0f;
    gUser.weight = -1.0f;
    gUser.category = CategoryReset;
}
