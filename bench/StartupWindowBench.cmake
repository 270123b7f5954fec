# Start to main window shown: the program against a minimal Qt Widgets window.
add_executable(MinimalWindow ${CMAKE_CURRENT_LIST_DIR}/MinimalWindow.cpp)
target_link_libraries(MinimalWindow PRIVATE Qt5::Widgets)
add_executable(StartupWindowBench ${CMAKE_CURRENT_LIST_DIR}/StartupWindowBench.cpp)
target_link_libraries(StartupWindowBench PRIVATE X11)
add_dependencies(StartupWindowBench MinimalWindow OsterlinConfig)
target_include_directories(StartupWindowBench PRIVATE ${PROJECT_SOURCE_DIR})
