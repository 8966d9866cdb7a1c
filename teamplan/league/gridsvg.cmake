# The SVG picture of a season, part of teamplan's library, and its tests.
target_sources(teamplanlib PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gridsvg.cc)
target_include_directories(teamplanlib PUBLIC ${CMAKE_CURRENT_LIST_DIR})
if(TARGET teamplan_tests)
  target_sources(teamplan_tests PRIVATE
                 ${CMAKE_CURRENT_LIST_DIR}/gridsvg_test.cc)
endif()
