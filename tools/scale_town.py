#!/usr/bin/env python3
"""Writes a town four times the default one into OUT (town.json + settings.json).

The default town is tiled 2x2: every building, area, road, pavement and prop is copied into each
tile with its id offset, the price tables are repeated for the new ids, and the shared businesses
(pizza shop, RV, picnic caravan) get four times the courier slots, seats and guests. The outer fence
encloses all four tiles, so every tile is reachable. Used to measure how the frame cost scales:
    tools/scale_town.py OUT && pizza-rider --headless --bench --content OUT
"""
import copy
import json
import pathlib
import sys

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
TILES = 2


def tile_offsets(size_x, size_z):
    """The centre of each tile relative to the old town centre, the first tile keeping the
    businesses."""
    half = (TILES - 1) / 2.0
    return [((i - half) * size_x, (j - half) * size_z) for j in range(TILES) for i in range(TILES)]


def moved(point, dx, dz):
    return [point[0] + dx, point[1], point[2] + dz]


def moved_box(box, dx, dz):
    out = copy.deepcopy(box)
    out["center"] = moved(box["center"], dx, dz)
    return out


def moved_pose(pose, dx, dz):
    out = copy.deepcopy(pose)
    out["position"] = moved(pose["position"], dx, dz)
    return out


def moved_area(area, dx, dz, id_offset):
    out = moved_box(area, dx, dz)
    out["id"] = area["id"] + id_offset
    out["name"] = f'{area["name"]} {id_offset // 4 + 1}' if id_offset else area["name"]
    out["unlockPad"] = moved_pose(area["unlockPad"], dx, dz)
    out["show"]["target"] = moved(area["show"]["target"], dx, dz)
    return out


def scale_town(town):
    size_x, size_z = town["ground"]["size"][0], town["ground"]["size"][2]
    offsets = tile_offsets(size_x, size_z)
    first_dx, first_dz = offsets[0]
    building_count, area_count = len(town["buildings"]), len(town["areas"])
    out = copy.deepcopy(town)
    out["name"] = town["name"] + " x4"
    out["ground"]["size"] = [size_x * TILES, town["ground"]["size"][1], size_z * TILES]
    for field in ("roads", "pavements"):
        out[field] = [moved_box(b, dx, dz) for dx, dz in offsets for b in town[field]]
    out["props"] = [moved_pose(p, dx, dz) for dx, dz in offsets for p in town["props"]]
    # Only the fence around the whole town: inner fences would cut the tiles apart.
    out["walls"] = []
    for wall in town["walls"]:
        w = copy.deepcopy(wall)
        for axis, extent in ((0, size_x), (2, size_z)):
            grown = extent * (TILES - 1)
            if w["size"][axis] > 2:  # the wall runs along this axis
                w["size"][axis] += grown
            else:
                w["center"][axis] += grown / 2 if w["center"][axis] > 0 else -grown / 2
        out["walls"].append(w)
    out["buildings"] = []
    out["areas"] = []
    for tile, (dx, dz) in enumerate(offsets):
        for b in town["buildings"]:
            nb = moved_pose(b, dx, dz)
            nb["id"] = b["id"] + tile * building_count
            out["buildings"].append(nb)
        for a in town["areas"]:
            out["areas"].append(moved_area(a, dx, dz, tile * area_count))
    move_businesses(out, town, offsets, first_dx, first_dz)
    return out


def move_businesses(out, town, offsets, first_dx, first_dz):
    out["rider"] = moved_pose(town["rider"], first_dx, first_dz)
    out["upgradeGarage"] = moved_pose(town["upgradeGarage"], first_dx, first_dz)
    out["vendor"] = moved_pose(town["vendor"], first_dx, first_dz)
    out["vendor"]["waypoints"] = [moved(p, first_dx, first_dz) for p in town["vendor"]["waypoints"]]

    shop = town["pizzaShop"]
    out["pizzaShop"] = moved_pose(shop, first_dx, first_dz)
    out["pizzaShop"]["slot"] = moved_pose(shop["slot"], first_dx, first_dz)
    out["pizzaShop"]["courierSpawnPoints"] = spawn_rows(shop["courierSpawnPoints"], first_dx, first_dz)

    rv = town["caravanRV"]
    out["caravanRV"] = moved_pose(rv, first_dx, first_dz)
    out["caravanRV"]["slot"] = moved_pose(rv["slot"], first_dx, first_dz)
    out["caravanRV"]["courierSpawnPoints"] = spawn_rows(rv["courierSpawnPoints"], first_dx, first_dz)
    # The extra seats stand at the same spots of the other tiles, where the ground is free.
    out["caravanRV"]["seats"] = [moved_pose(s, dx, dz) for dx, dz in offsets for s in rv["seats"]]

    picnic = town["picnicCaravan"]
    out["picnicCaravan"] = moved_pose(picnic, first_dx, first_dz)
    for field in ("spawnPoint", "entrance", "counter"):
        out["picnicCaravan"][field] = moved(picnic[field], first_dx, first_dz)
    out["picnicCaravan"]["seats"] = [moved_pose(s, dx, dz) for dx, dz in offsets for s in picnic["seats"]]


def spawn_rows(points, dx, dz):
    """Four times the spawn points: the original group repeated further along x each time."""
    return [moved_pose(p, dx - 10 * row, dz) for row in range(TILES * TILES) for p in points]


def scale_settings(settings, building_count, area_count):
    out = copy.deepcopy(settings)
    g = out["gameSettings"]
    copies = TILES * TILES
    g["buildingUnlockPricesByIds"] = g["buildingUnlockPricesByIds"][:building_count] * copies
    g["areaUnlockPricesByIds"] = g["areaUnlockPricesByIds"][:area_count] * copies
    staff = g["staffProperties"]["staffDatas"]
    g["staffProperties"]["staffDatas"] = [
        {**s, "name": s["name"] + (f" {n + 1}" if n else "")} for n in range(copies) for s in staff
    ]
    g["staffUnlockPrices"] = g["staffUnlockPrices"] * copies
    g["rvstaffUnlockPrices"] = g["rvstaffUnlockPrices"] * copies
    g["picnicAreaMaxAICount"] *= copies
    for prefab in out["gamePrefabsData"]["PrefabDataList"]:
        prefab["size"] *= copies
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: scale_town.py OUT")
    target = pathlib.Path(sys.argv[1])
    target.mkdir(parents=True, exist_ok=True)
    town = json.loads((CONTENT / "town.json").read_text())
    settings = json.loads((CONTENT / "settings.json").read_text())
    (target / "town.json").write_text(json.dumps(scale_town(town), indent=1))
    scaled = scale_settings(settings, len(town["buildings"]), len(town["areas"]))
    (target / "settings.json").write_text(json.dumps(scaled, indent=1))


if __name__ == "__main__":
    main()
