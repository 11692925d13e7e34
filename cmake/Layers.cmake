# The layers of the code, lowest first. Each layer is one static library built from the .cpp files
# of its folders (picked up by a glob, so a new file joins its folder's library by itself) and may
# include only the layers it names. scripts/check-layers.cmake refuses every other include before
# anything is compiled, so a back edge fails the build. docs/architecture.md draws the same picture.
#
#   layer       folders under src/                 may include
set(NW_LAYERS bullet engine sdl gl core items modes dungeon battle battle_ui home_ui scenes)

set(NW_LAYER_bullet_DIRS    platform/bullet)
set(NW_LAYER_engine_DIRS    platform)            # every platform/ folder but the back ends
set(NW_LAYER_sdl_DIRS       platform/sdl)
set(NW_LAYER_gl_DIRS        platform/gl)
set(NW_LAYER_core_DIRS      core)
set(NW_LAYER_items_DIRS     items)
set(NW_LAYER_modes_DIRS     modes)
set(NW_LAYER_dungeon_DIRS   dungeon)
set(NW_LAYER_battle_DIRS    battle)
set(NW_LAYER_battle_ui_DIRS battle_ui)
set(NW_LAYER_home_ui_DIRS   home_ui)
set(NW_LAYER_scenes_DIRS    scenes)

# The physics model drives the Bullet wrapper; the wrapper knows nothing of the engine.
set(NW_LAYER_bullet_USES)
set(NW_LAYER_engine_USES    bullet)
set(NW_LAYER_sdl_USES       engine)
set(NW_LAYER_gl_USES        engine sdl)
# The game reaches no back end: the engine's models are its only view of them.
set(NW_LAYER_core_USES      engine)
set(NW_LAYER_items_USES     engine core)
set(NW_LAYER_modes_USES     engine core items)
set(NW_LAYER_dungeon_USES   engine core items modes)
set(NW_LAYER_battle_USES    engine core items dungeon modes)
set(NW_LAYER_battle_ui_USES engine core items dungeon modes battle)
set(NW_LAYER_home_ui_USES   engine core items dungeon modes battle battle_ui)
# The scenes build the app, so they alone see everything, back ends included.
set(NW_LAYER_scenes_USES    engine sdl gl core items dungeon modes battle battle_ui home_ui)

# The back-end folders inside platform/ (not part of the engine layer).
set(NW_BACKEND_DIRS platform/bullet platform/sdl platform/gl)
