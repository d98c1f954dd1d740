/*
 * Runs the registrations of the data tables, the save and the profile, in that order.
 */
#include "data/DataSetup.h"

#include "data/profile/ProfileSetup.h"
#include "data/save/SaveSetup.h"
#include "data/tables/manager/DataTableServices.h"

void DataSetup::Register() {
    DataTableServices::Register();
    SaveSetup::Register();
    ProfileSetup::Register();
}
