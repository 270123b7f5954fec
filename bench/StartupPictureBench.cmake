# From the end of the inquiry chain (0x13) to the final keyboard picture, against kbdsim.
add_executable(StartupPictureBench
    ${CMAKE_CURRENT_LIST_DIR}/StartupPictureBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchHome.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/KbdsimProcess.cpp)
target_link_libraries(StartupPictureBench PRIVATE mainwidget Qt5::Network Qt5::Test)
add_dependencies(StartupPictureBench kbdsim kbPictures)
