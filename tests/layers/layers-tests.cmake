# The layers stay in order: no folder includes a layer above its own, and the engine and
# the presets do not compile against a window module.
add_test(NAME layers_include_graph
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/layers/include-graph.py ${PROJECT_SOURCE_DIR}/Source --check)

# A file that asks for the window's module, built with the engine's settings: the build
# must stop at the engine's guard.
add_library(orvane_engine_window_probe OBJECT EXCLUDE_FROM_ALL layers/EngineWindowProbe.cpp)
target_link_libraries(orvane_engine_window_probe PRIVATE orvane_engine)
orvane_forbid_window_modules(orvane_engine_window_probe)
add_test(NAME engine_refuses_window_modules
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target orvane_engine_window_probe)
set_tests_properties(engine_refuses_window_modules PROPERTIES
    PASS_REGULAR_EXPRESSION "the engine and the presets are built without juce_gui_basics")
