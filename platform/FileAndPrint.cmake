# The file choosers, the printing service and the report's printout.
target_sources(quorvel_widgets PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Printer.cpp
    ${CMAKE_SOURCE_DIR}/print/Printout.cpp
)
