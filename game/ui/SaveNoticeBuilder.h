#pragma once

class Canvas;
class SaveNoticeUI;

// Puts the save notice near the bottom of the HUD canvas, hidden; it takes no clicks.
SaveNoticeUI& BuildSaveNotice(Canvas& canvas);
