# The fewest-games search: a library of its own that needs nothing but the
# standard library, and its tests.
add_library(teamplan_fewest STATIC ${CMAKE_CURRENT_LIST_DIR}/fewest.cc
                                   ${CMAKE_CURRENT_LIST_DIR}/fewestproblem.cc)
target_include_directories(teamplan_fewest PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(teamplan_fewest PRIVATE teampick_warnings)

if(BUILD_TESTING)
  add_executable(fewest_tests ${CMAKE_CURRENT_LIST_DIR}/fewest_test.cc)
  target_link_libraries(fewest_tests PRIVATE teamplan_fewest testsupport
                                             GTest::gtest_main teampick_warnings)
  gtest_discover_tests(fewest_tests DISCOVERY_TIMEOUT 60)
endif()
