# The longest stall of the window's event loop across the start, hot-plug, profile switch, magnetic
# reset and a ".ufw" upgrade, against kbdsim under a display.
add_executable(GuiStallBench
    ${CMAKE_CURRENT_LIST_DIR}/GuiStallBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchHome.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchWindow.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/StallProbe.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/KbdsimProcess.cpp)
target_link_libraries(GuiStallBench PRIVATE mainwidget Qt5::Network Qt5::Test)
add_dependencies(GuiStallBench kbdsim kbPictures jlfirmwareupgrade)
