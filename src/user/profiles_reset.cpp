/*
 * Overwrites the global user, coefficient and allowances first, then loads the options last.
 */
#include "user/profiles_reset.h"

#include "user/energy_targets.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_record.h"

void ResetProfiles() {
    gUser = UserRecord{};
    gMetabolicCoefficient = kTypicalMetabolicCoefficient;
    ClearRdas();
    ResetUser();
    LoadOptions();
}
