# A keyboard flooding the program's window with reports through kbdsim: the longest stall of the
# window's event loop and the growth of the resident memory, per kind of report; then the time of
# one custom-light save.
add_executable(ReportFloodBench
    ${CMAKE_CURRENT_LIST_DIR}/ReportFloodBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchHome.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BenchWindow.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/StallProbe.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/KbdsimProcess.cpp)
target_link_libraries(ReportFloodBench PRIVATE mainwidget Qt5::Network Qt5::Test)
add_dependencies(ReportFloodBench kbdsim)
