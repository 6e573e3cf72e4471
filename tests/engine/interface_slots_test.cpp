// The interfaces between the game, the engine's modules and the plug-ins, laid out slot for slot as the other side
// expects.

#include "engine/addon_manager.h"
#include "engine/avionics.h"
#include "engine/campaign_engine.h"
#include "engine/control_map.h"
#include "engine/display_manager.h"
#include "engine/environment_system.h"
#include "engine/flight_engine.h"
#include "engine/graphics_engine.h"
#include "engine/input_manager.h"
#include "engine/menu_code.h"
#include "engine/menu_system.h"
#include "engine/message_system.h"
#include "engine/mission.h"
#include "engine/mission_manager.h"
#include "engine/network_layer.h"
#include "engine/object_cockpit.h"
#include "engine/object_damage.h"
#include "engine/object_detect.h"
#include "engine/object_info.h"
#include "engine/object_library.h"
#include "engine/object_manager.h"
#include "engine/object_motion.h"
#include "engine/object_navigation.h"
#include "engine/object_types.h"
#include "engine/sound_manager.h"
#include "engine/terrain_engine.h"
#include "engine/text_manager.h"
#include "engine/url_opener.h"
#include "engine/world_manager.h"
#include "tests/support/slots.h"

namespace {

using Damage = objIObjectDamageClass;
using EightArgumentBlast = void (Damage::*)(const WorldPosition&, float, float, int, int, int, int, int);
using SixArgumentBlast = void (Damage::*)(const WorldPosition&, float, float, int, int, int);

// A virtual call across a module border is made by the place of the function in the table, not by
// its name. A function that is inserted, removed or moved therefore shifts those after it, and the
// other side, built apart, calls the wrong one with arguments meant for another. The order of the
// rows is the expected order, so the first row is slot 0. When one of these lists fails, the class
// declaration is what to put right; the list changes only if the other side changes with it.
TEST(InterfaceSlots, HostObjectsAndTheirLibrary)
{
    // Eighteen slots. The three reserved functions hold slots 10 to 12 and must stay even if
    // nobody calls them: without them objIsInactive would move from 13 to 10 and objDeleteThis
    // from 15 to 12. objDeleteThis is an ordinary row here, in the place where its callers look
    // for it, so the class must not get a virtual destructor besides. The active and inactive
    // pairs lie apart, at 5 and 6 and at 13 and 14, and should not be drawn together for tidiness.
    EXPECT_SLOTS(objIObjectClass, {
                                      SLOT_ROW(objIObjectClass::objGetInterface),
                                      SLOT_ROW(objIObjectClass::objSetId),
                                      SLOT_ROW(objIObjectClass::objGetId),
                                      SLOT_ROW(objIObjectClass::objInitialize),
                                      SLOT_ROW(objIObjectClass::objRelease),
                                      SLOT_ROW(objIObjectClass::objIsActive),
                                      SLOT_ROW(objIObjectClass::objSetActive),
                                      SLOT_ROW(objIObjectClass::objGetFlags),
                                      SLOT_ROW(objIObjectClass::objSetFlags),
                                      SLOT_ROW(objIObjectClass::objUpdate),
                                      SLOT_ROW(objIObjectClass::objReservedA),
                                      SLOT_ROW(objIObjectClass::objReservedB),
                                      SLOT_ROW(objIObjectClass::objReservedC),
                                      SLOT_ROW(objIObjectClass::objIsInactive),
                                      SLOT_ROW(objIObjectClass::objSetInactive),
                                      SLOT_ROW(objIObjectClass::objDeleteThis),
                                      SLOT_ROW(objIObjectClass::objAttach),
                                      SLOT_ROW(objIObjectClass::objDetach),
                                  });
    // Ten slots. Like the other lists in this test except the last, it begins with
    // objGetInterface, so a caller can ask for another interface through slot 0 whichever of them
    // it holds. Position, velocity and orientation follow at 1 to 3, and the six values with
    // lettered names fill 4 to 9.
    EXPECT_SLOTS(objIObjectCoreClass, {
                                          SLOT_ROW(objIObjectCoreClass::objGetInterface),
                                          SLOT_ROW(objIObjectCoreClass::objGetPosition),
                                          SLOT_ROW(objIObjectCoreClass::objGetVelocity),
                                          SLOT_ROW(objIObjectCoreClass::objGetOrientation),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueA),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueB),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueC),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueD),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueE),
                                          SLOT_ROW(objIObjectCoreClass::objGetCoreValueF),
                                      });
    // Eleven slots. The reserved one at 9 is the only thing that keeps objGetInfoObject at 10. The
    // getters for floats and integers stand side by side at 7 and 8; if they were swapped, a
    // caller would read a result of the wrong type without any error at the call.
    EXPECT_SLOTS(objIObjectInfoClass, {
                                          SLOT_ROW(objIObjectInfoClass::objGetInterface),
                                          SLOT_ROW(objIObjectInfoClass::objGetInfoValueA),
                                          SLOT_ROW(objIObjectInfoClass::objGetInfoValueB),
                                          SLOT_ROW(objIObjectInfoClass::objGetInfoId),
                                          SLOT_ROW(objIObjectInfoClass::objGetDataRecord),
                                          SLOT_ROW(objIObjectInfoClass::objGetInfoFloatA),
                                          SLOT_ROW(objIObjectInfoClass::objGetHeading),
                                          SLOT_ROW(objIObjectInfoClass::objGetFloatValue),
                                          SLOT_ROW(objIObjectInfoClass::objGetIntValue),
                                          SLOT_ROW(objIObjectInfoClass::objInfoReservedA),
                                          SLOT_ROW(objIObjectInfoClass::objGetInfoObject),
                                      });
    // The longest of the object interfaces, with 32 slots, and the one with the most places held
    // by reserved functions: 10 and 11, 23 and 24, and 28 to 31. The calls about the radar are
    // spread between them, from objGetRadarSignal at 12 to objNotifyPainted at 22, and jamming
    // comes at 25 and 26. A slip early in the class would thus move the radar and the jamming
    // calls together, and the first row that differs points to the place of the mistake.
    EXPECT_SLOTS(objIObjectDetectClass, {
                                            SLOT_ROW(objIObjectDetectClass::objGetInterface),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectPosition),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectPositionB),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectPositionC),
                                            SLOT_ROW(objIObjectDetectClass::objGetEmitterPosition),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueA),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueB),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueC),
                                            SLOT_ROW(objIObjectDetectClass::objGetRadarCrossSection),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueD),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedA),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedB),
                                            SLOT_ROW(objIObjectDetectClass::objGetRadarSignal),
                                            SLOT_ROW(objIObjectDetectClass::objGetRadarFrequency),
                                            SLOT_ROW(objIObjectDetectClass::objGetRadarActivity),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueE),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueF),
                                            SLOT_ROW(objIObjectDetectClass::objGetRadarName),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueG),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueH),
                                            SLOT_ROW(objIObjectDetectClass::objSetRadarLockKind),
                                            SLOT_ROW(objIObjectDetectClass::objSetRadarTarget),
                                            SLOT_ROW(objIObjectDetectClass::objNotifyPainted),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedC),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedD),
                                            SLOT_ROW(objIObjectDetectClass::objIsJamming),
                                            SLOT_ROW(objIObjectDetectClass::objGetJammingStrength),
                                            SLOT_ROW(objIObjectDetectClass::objGetDetectValueI),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedE),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedF),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedG),
                                            SLOT_ROW(objIObjectDetectClass::objDetectReservedH),
                                        });
    // Ten slots, two of them for overloads of one name. A plain &Damage::objApplyBlastDamage would
    // be ambiguous, so these rows convert it to a member pointer type that picks one overload, and
    // carry a text of their own to tell them apart. The version with eight arguments belongs at 5
    // and the one with six at 6. Compilers do not agree on the order in which overloads get their
    // slots; Microsoft's, for one, groups them and reverses their order. The order of declaration
    // alone therefore does not settle these two rows.
    EXPECT_SLOTS(objIObjectDamageClass, {
                                            SLOT_ROW(objIObjectDamageClass::objGetInterface),
                                            SLOT_ROW(objIObjectDamageClass::objDamageReservedA),
                                            SLOT_ROW(objIObjectDamageClass::objSetDamaged),
                                            SLOT_ROW(objIObjectDamageClass::objDestroy),
                                            SLOT_ROW(objIObjectDamageClass::objApplyPointDamage),
                                            slotRow("objIObjectDamageClass::objApplyBlastDamage of eight",
                                                    EightArgumentBlast{&Damage::objApplyBlastDamage}),
                                            slotRow("objIObjectDamageClass::objApplyBlastDamage of six",
                                                    SixArgumentBlast{&Damage::objApplyBlastDamage}),
                                            SLOT_ROW(objIObjectDamageClass::objDamageReservedB),
                                            SLOT_ROW(objIObjectDamageClass::objDamageReservedC),
                                            SLOT_ROW(objIObjectDamageClass::objDamageReservedD),
                                        });
    // Thirteen slots. The tests for a point, at 3 and 4, come before those for a segment, at 5 to
    // 7. Five reserved functions at 8 to 12 close the table, so a new function put in front of
    // them would push them all back by one.
    EXPECT_SLOTS(objIObjectCollisionClass, {
                                               SLOT_ROW(objIObjectCollisionClass::objGetInterface),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedA),
                                               SLOT_ROW(objIObjectCollisionClass::objGetCollisionRadius),
                                               SLOT_ROW(objIObjectCollisionClass::objIsPointNear),
                                               SLOT_ROW(objIObjectCollisionClass::objIsPointInside),
                                               SLOT_ROW(objIObjectCollisionClass::objGetSegmentHit),
                                               SLOT_ROW(objIObjectCollisionClass::objIsSegmentNear),
                                               SLOT_ROW(objIObjectCollisionClass::objIsSegmentHitting),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedB),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedC),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedD),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedE),
                                               SLOT_ROW(objIObjectCollisionClass::objCollisionReservedF),
                                           });
    // Eleven slots, and the one list in this test that does not begin with objGetInterface: slot 0
    // is objActivateDLL. A caller must therefore know that it holds this interface and cannot ask
    // it for another through the first slot. Creating and destroying objects, at 5 and 6, lie
    // behind a reserved slot at 4, which has to stay for them to be found.
    EXPECT_SLOTS(objIObjectDLLClass, {
                                         SLOT_ROW(objIObjectDLLClass::objActivateDLL),
                                         SLOT_ROW(objIObjectDLLClass::objDeactivateDLL),
                                         SLOT_ROW(objIObjectDLLClass::objInitDLL),
                                         SLOT_ROW(objIObjectDLLClass::objExitDLL),
                                         SLOT_ROW(objIObjectDLLClass::objDLLReservedA),
                                         SLOT_ROW(objIObjectDLLClass::objCreateObject),
                                         SLOT_ROW(objIObjectDLLClass::objDestroyObject),
                                         SLOT_ROW(objIObjectDLLClass::objDLLReservedB),
                                         SLOT_ROW(objIObjectDLLClass::objDLLReservedC),
                                         SLOT_ROW(objIObjectDLLClass::objDLLReservedD),
                                         SLOT_ROW(objIObjectDLLClass::objDLLReservedE),
                                     });
}

// The sortie test loads avionics DLLs by name, so this table is the border between the flight
// engine and code that is built separately. A wrong slot may show there only as an odd reading or
// a crash, while here it is reported by the name of the function.
TEST(InterfaceSlots, Avionics)
{
    // Fifty-one slots. Reserved functions hold 31 to 33, 36 and 48 to 50. The lights of the threat
    // warner lie at 37 to 44 in an order that follows neither the alphabet nor the course of a
    // threat: launch is at 41, lock at 42 and search at 43. They are easy to swap unnoticed,
    // because a caller gets a believable answer from the wrong lamp. The three texture getters at
    // 17 to 19 carry the same risk. The data link comes late, at 45, followed by the two functions
    // for the designated target.
    EXPECT_SLOTS(fltIAvionicsClass, {
                                        SLOT_ROW(fltIAvionicsClass::fltLoadAvionics),
                                        SLOT_ROW(fltIAvionicsClass::fltReleaseAvionics),
                                        SLOT_ROW(fltIAvionicsClass::fltSetAircraft),
                                        SLOT_ROW(fltIAvionicsClass::fltUpdate),
                                        SLOT_ROW(fltIAvionicsClass::fltHandleCommand),
                                        SLOT_ROW(fltIAvionicsClass::fltIsRadarOn),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRadarMode),
                                        SLOT_ROW(fltIAvionicsClass::fltGetLockedTargetId),
                                        SLOT_ROW(fltIAvionicsClass::fltGetLockedTarget),
                                        SLOT_ROW(fltIAvionicsClass::fltGetLockedTargetRange),
                                        SLOT_ROW(fltIAvionicsClass::fltGetLockedTargetClosure),
                                        SLOT_ROW(fltIAvionicsClass::fltIsACMSelected),
                                        SLOT_ROW(fltIAvionicsClass::fltGetLeadDirection),
                                        SLOT_ROW(fltIAvionicsClass::fltRenderDisplays),
                                        SLOT_ROW(fltIAvionicsClass::fltDrawHUD),
                                        SLOT_ROW(fltIAvionicsClass::fltUpdateWarningSound),
                                        SLOT_ROW(fltIAvionicsClass::fltStopWarningSound),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRadarTexture),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRTexture),
                                        SLOT_ROW(fltIAvionicsClass::fltGetTVTexture),
                                        SLOT_ROW(fltIAvionicsClass::fltGetExtraTextureA),
                                        SLOT_ROW(fltIAvionicsClass::fltGetExtraTextureB),
                                        SLOT_ROW(fltIAvionicsClass::fltGetExtraTextureC),
                                        SLOT_ROW(fltIAvionicsClass::fltHasCCIPSymbol),
                                        SLOT_ROW(fltIAvionicsClass::fltHasAimingSolution),
                                        SLOT_ROW(fltIAvionicsClass::fltGetAimingPoint),
                                        SLOT_ROW(fltIAvionicsClass::fltIsTVActive),
                                        SLOT_ROW(fltIAvionicsClass::fltSetupTVView),
                                        SLOT_ROW(fltIAvionicsClass::fltGetCameraState),
                                        SLOT_ROW(fltIAvionicsClass::fltGetCameraData),
                                        SLOT_ROW(fltIAvionicsClass::fltIsTVTracking),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedA),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedB),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedC),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRangeSetting),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRangeIndex),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedD),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRAirThreat),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRSpareLight),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRGroundTrack),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRBandLight),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRLaunch),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRLock),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRSearch),
                                        SLOT_ROW(fltIAvionicsClass::fltGetRWRUnknownThreat),
                                        SLOT_ROW(fltIAvionicsClass::fltHasDataLink),
                                        SLOT_ROW(fltIAvionicsClass::fltGetDesignatedTargetId),
                                        SLOT_ROW(fltIAvionicsClass::fltDropDesignation),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedE),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedF),
                                        SLOT_ROW(fltIAvionicsClass::fltReservedG),
                                    });
}

// Apart from the other engine tests because menu code, like the avionics, is a plug-in's side of
// the border: here it is the engine that calls through the table.
TEST(InterfaceSlots, MenuCode)
{
    // Seven slots. mnuInit and mnuExit come last, at 5 and 6, although they frame the use of the
    // object, and mnuDeleteThis stands before them at 4. Putting the class into the order of its
    // life would move every one of the seven, beginning with mnuUpdate at 0.
    EXPECT_SLOTS(mnuIMenuCodeClass, {
                                        SLOT_ROW(mnuIMenuCodeClass::mnuUpdate),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuDraw),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuOnControlChanged),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuOnInput),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuDeleteThis),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuInit),
                                        SLOT_ROW(mnuIMenuCodeClass::mnuExit),
                                    });
}

// The interfaces that the modules offer to the game and to each other. The same rule holds as for
// the plug-ins: a change in one class has to reach all who were built against it.
TEST(InterfaceSlots, EngineModulesAndTheGame)
{
    // Four slots, with none in reserve. Starting and stopping the thread come first, and the
    // request and the question whether it was made follow at 2 and 3.
    EXPECT_SLOTS(qnIQuarnelOpenURLClass, {
                                             SLOT_ROW(qnIQuarnelOpenURLClass::urlStartThread),
                                             SLOT_ROW(qnIQuarnelOpenURLClass::urlStopThread),
                                             SLOT_ROW(qnIQuarnelOpenURLClass::urlRequest),
                                             SLOT_ROW(qnIQuarnelOpenURLClass::urlWasRequestMade),
                                         });
    // Ten slots. objInitialize stands at 0 here but at 3 in objIObjectClass, so a pointer to the
    // one taken for the other would still call something, only not what was meant.
    // objSetDirectories at 2 is the call whose arguments the test of the player's files reads from
    // the trace.
    EXPECT_SLOTS(objIObjectManagerClass, {
                                             SLOT_ROW(objIObjectManagerClass::objInitialize),
                                             SLOT_ROW(objIObjectManagerClass::objShutdown),
                                             SLOT_ROW(objIObjectManagerClass::objSetDirectories),
                                             SLOT_ROW(objIObjectManagerClass::objGetGroupId),
                                             SLOT_ROW(objIObjectManagerClass::objGetTypeClassId),
                                             SLOT_ROW(objIObjectManagerClass::objGetTypeList),
                                             SLOT_ROW(objIObjectManagerClass::objGetFlagMask),
                                             SLOT_ROW(objIObjectManagerClass::objGetObject),
                                             SLOT_ROW(objIObjectManagerClass::objGetObjectInterface),
                                             SLOT_ROW(objIObjectManagerClass::objEnumerateObjects),
                                         });
    // Thirty-six slots without a reserved one, so nothing absorbs a change: a function added in
    // the middle moves everything after it. Calls that belong in pairs mostly lie side by side,
    // such as locking and unlocking a texture at 9 and 10, the scene at 24 and 25, and the 2D mode
    // at 26 and 27. For text the pair is at 31 and 32 and gfxDrawText comes after both, at 33,
    // although it is the call one would look for between them. The macros of windows.h can rename
    // gfx functions no more than others; the names matter only to the report, the places to the
    // callers.
    EXPECT_SLOTS(gfxIGraphicsEngineClass, {
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetActive),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxCreateRenderTarget),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxReleaseRenderTarget),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetRenderTarget),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxGetRenderTarget),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxLoadTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxCreateLockableTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxReleaseTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxGetTextureSize),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxLockTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxUnlockTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxReadMaterial),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxUpdateMaterial),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxCreateRenderTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetRenderTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetPrimitiveType),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxDrawPrimitives),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetMaterial),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetTexture),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetStateFlag),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetAlphaBlend),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetLineVertices),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetQuadVertices),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxClear),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxBeginScene),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxEndScene),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxBegin2D),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxEnd2D),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxCreateFont),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSelectFont),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetTextColor),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxBeginText),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxEndText),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxDrawText),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxGetLoadSetting),
                                              SLOT_ROW(gfxIGraphicsEngineClass::gfxSetLoadSetting),
                                          });
    // Five slots. Position and orientation are set at 1 and 2, between the description at 0 and
    // the two getters for the view at 3 and 4. This is the object behind gfxCreateRenderTarget and
    // its neighbours, and its table has to fit just as theirs does.
    EXPECT_SLOTS(gfxIRenderTargetClass, {
                                            SLOT_ROW(gfxIRenderTargetClass::gfxGetDescription),
                                            SLOT_ROW(gfxIRenderTargetClass::gfxSetPosition),
                                            SLOT_ROW(gfxIRenderTargetClass::gfxSetOrientation),
                                            SLOT_ROW(gfxIRenderTargetClass::gfxGetViewRecord),
                                            SLOT_ROW(gfxIRenderTargetClass::gfxGetZoom),
                                        });
}

/// What the modules' own interfaces must at least keep: a virtual destructor would add two slots to one of them.
template <typename... Interfaces>
void expectNoVirtualDestructor()
{
    // The pack expands to one pair of name and answer for each interface, and the loop runs over
    // that list. The check therefore reports every offender in one run instead of stopping at the
    // first, as a static_assert would tend to. typeid takes the type itself, so no object is
    // needed, but each class must be complete, which is why its header is included above. The list
    // cannot be empty, because its element type is deduced from the pairs.
    for (const auto& [name, hasOne] :
         {std::pair{typeid(Interfaces).name(), std::has_virtual_destructor_v<Interfaces>}...})
        EXPECT_FALSE(hasOne) << name;
}

// A weaker check than the lists of slots: it does not notice functions that change places or are
// added. It catches the one addition that looks harmless and is often made by habit or on a
// compiler's warning. A virtual destructor takes its slots where it is declared, usually at the
// top, and so moves all the functions below it.
TEST(InterfaceSlots, NoOtherEngineInterfaceHasAVirtualDestructor)
{
    // None of these 29 classes has a list of slots in the tests above. A new engine interface
    // belongs either in a list of its own or in this one.
    expectNoVirtualDestructor<
        addIAddonManagerClass, cpeICampaignEngineClass, ctlIControlMapClass, dspIDisplayManagerClass, dspITextClass,
        envIEnvironmentSystemClass, fltIFlightEngineClass, inpIInputManagerClass, mmgIMissionManagerClass,
        mnuIControlClass, mnuIEditControlClass, mnuIListControlClass, mnuIMenuSystemClass, msgIMessageSystemClass,
        msnIMissionClass, netINetworkLayerClass, objIAircraftListClass, objIBulletDataClass, objICockpitObjectClass,
        objIGroundObjectListClass, objIObjectControlClass, objIObjectMotionClass, objIObjectMountClass,
        objIObjectNavigationClass, objIObjectPartClass, sndISoundManagerClass, terITerrainEngineClass,
        txtITextManagerClass, wldIWorldManagerClass>();
}

/// Counts how often an object of its class is destroyed and freed.
struct Tracked final
{
    // Both counters belong to the class and are never set back, so the test below expects running
    // totals: after the second object the destructor has run twice, but only one block has been
    // freed through the class.
    static inline int destroyed = 0;
    static inline int freed = 0;

    // Counts the end of the object's life apart from the release of its memory, since deleteThis
    // may do the first without the second.
    ~Tracked() { ++destroyed; }
    // A delete expression for a Tracked finds this function in the class before the global one,
    // which is how the freeing is noticed. There is no matching operator new, so the memory comes
    // from the global one and may go back the same way.
    static void operator delete(void* block)
    {
        // The global function below has to be named with its colons. Inside the class the bare
        // name would find this function again and call it without end.
        ++freed;
        ::operator delete(block);
    }
};

// deleteThis does the work that a compiler's deleting destructor does for a virtual one: it
// destroys the object, frees the memory only if bit 0 of the flags is set, and returns the address
// in either case. The two halves of the test cover the flag off and on, and each checks both
// counters.
TEST(DeletingDestructor, FreesTheObjectOnlyWithBitZero)
{
    // With flags of 0 the object ends, but its memory still belongs to the caller. That is what
    // someone needs who placed the object in storage of his own.
    auto* const kept = new Tracked;
    EXPECT_EQ(deleteThis(kept, 0), kept);
    // One destruction and no release: the destructor has run, and the block is still there.
    EXPECT_EQ(Tracked::destroyed, 1);
    EXPECT_EQ(Tracked::freed, 0);
    ::operator delete(kept);

    // The same once more with the flag set, on a fresh object, because the first one is already
    // destroyed.
    auto* const freed = new Tracked;
    // Taken as a number before the call. Once the memory is freed the pointer's own value may no
    // longer be used, not even to compare it.
    const auto address = reinterpret_cast<uintptr_t>(freed);
    // The returned address is turned into a number at once for the same reason; it may be compared
    // but never followed.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(deleteThis(freed, kDeleteFreesObject)), address);
    // One from each object, so the flag has made no difference to the destructor.
    EXPECT_EQ(Tracked::destroyed, 2);
    // Still 1 and not 2: the first block went back through the global operator delete, which
    // passes by the counter, and only deleteThis with the flag has raised it.
    EXPECT_EQ(Tracked::freed, 1);
}

} // namespace
