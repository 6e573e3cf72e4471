#pragma once

#include "core/services/options_file.h"
#include "engine/campaign_engine.h"
#include "engine/menu_system.h"
#include "engine/mission.h"
#include "engine/mission_manager.h"
#include "engine/object_manager.h"
#include "engine/object_types.h"
#include "engine/text_manager.h"

/// What the screen holds of the engine while it is open. It is got in this order and released in reverse.
struct HeldEngine
{
    InterfaceRef<cpeICampaignEngineClass> campaigns = intAcquire<cpeICampaignEngineClass>();
    InterfaceRef<msnIMissionClass> mission = intAcquire<msnIMissionClass>();
    InterfaceRef<mmgIMissionManagerClass> missions = intAcquire<mmgIMissionManagerClass>();
    InterfaceRef<txtITextManagerClass> texts = intAcquire<txtITextManagerClass>();
    InterfaceRef<objIObjectManagerClass> objects = intAcquire<objIObjectManagerClass>();
    OptionsFile options;
    InterfaceRef<mnuIMenuSystemClass> menu = intAcquire<mnuIMenuSystemClass>();
    objIAircraftListClass* aircraftTypes = objects ? objQueryTypeList<objIAircraftListClass>(*objects) : nullptr;

    bool isComplete() const { return campaigns && mission && missions && texts && options && menu && aircraftTypes; }
};
