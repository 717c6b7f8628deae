#pragma once

class GameSession;

// Lets the page read the running game's state as a scenario reads it: in the browser build the
// page calls pizza_rider_state(PATH) for one path, or with "" for every path as one JSON object,
// so its tests see the rider move and the clock stop from the game itself. Elsewhere it does
// nothing.
void ShowToPage(GameSession* session);
