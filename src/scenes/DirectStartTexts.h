#pragma once
// The preload scene is where the settings load the text table. A scene started on its own
// ("--scene NAME") skips it, so the game loads the table here instead: in the language of the
// saved settings or, before the first start has saved any, in the device's language (as the first
// start would choose it). Nothing happens when a table is already loaded.
class Engine;

void LoadTextsForDirectStart(Engine& engine);
