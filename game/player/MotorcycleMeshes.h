#pragma once

class MeshLibrary;

// Registers the meshes the motorcycles are built from, under the names content/settings.json
// gives their parts: the shared "BackWheel", "FrontWheel", "HandleBar", "Headlight" and
// "Taillight", and each model's own body, seat and trim ("VespaBody", "VespaLegShield",
// "VespaSeat", "ChopperFrame", "ChopperTank", "ChopperSeat", "RacingFairing", "RacingBody",
// "RacingSeat"). Parts face +z; wheels turn about their x axis, so a spin about the part's own
// x axis rolls them. Sub-meshes follow the materials the settings list for the part.
void RegisterMotorcycleMeshes(MeshLibrary& meshes);

// Registers the rider's figure: "RiderBody", "RiderHead", "RiderHelmet", "RiderArms".
void RegisterRiderMeshes(MeshLibrary& meshes);
