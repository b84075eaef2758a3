# Fails when a file includes a header of the tree that its target does not
# link, naming the file, the line and the folders it may include from, or
# a Qt header while its target links no Qt (the Qt-free core and whatever
# else is built without Qt).
# usage: cmake -DSOURCE_DIR=TREE -DMAP=BUILD/layering.cmake -P check-layering.cmake
cmake_minimum_required(VERSION 3.25)
include(${MAP})

set(folders "")
set(compiled "")
foreach(target IN LISTS targets)
  set(folder ${${target}.folder})
  list(APPEND folders ${folder})
  list(APPEND "${folder}.targets" ${target})
  list(APPEND "${folder}.allowed" ${${target}.allowed})
  if(${target}.qt)
    set("${folder}.qt" TRUE)
  endif()
  list(APPEND compiled ${${target}.sources})
endforeach()
list(REMOVE_DUPLICATES folders)

# The folder, with a target, that holds a file of the tree; empty for none.
function(owner_of file out)
  cmake_path(GET file PARENT_PATH dir)
  while(dir AND NOT dir IN_LIST folders)
    cmake_path(GET dir PARENT_PATH dir)
  endwhile()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

set(problems "")

# Checks one file's includes against the folders it may include from, and
# against Qt's headers unless `qt`, on behalf of the targets named by who.
function(check file allowed qt who)
  owner_of(${file} own)
  list(APPEND allowed ${own})
  list(REMOVE_DUPLICATES allowed)
  cmake_path(GET file PARENT_PATH dir)
  file(READ ${SOURCE_DIR}/${file} text)
  # One list item per line: a semicolon or a bracket would split or join them.
  string(REGEX REPLACE "[][;]" "." text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_2})
    list(JOIN who " or " linkers)
    if(NOT qt AND CMAKE_MATCH_1 STREQUAL "<" AND header MATCHES "^(Q[A-Za-z0-9_]+|Qt[A-Za-z]*/.+)$")
      string(APPEND problems "${file}:${number}: <${header}> is a Qt header, and ${linkers} links no Qt\n")
      continue()
    endif()
    # A quoted name is looked for beside the file first, as the compiler does.
    if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS ${SOURCE_DIR}/${dir}/${header})
      set(included ${dir}/${header})
    elseif(EXISTS ${SOURCE_DIR}/${header})
      set(included ${header})
    else()
      continue()
    endif()
    cmake_path(NORMAL_PATH included)
    owner_of(${included} from)
    if(from IN_LIST allowed)
      continue()
    endif()
    list(JOIN allowed "/, " may)
    if(from STREQUAL "")
      set(whose "belongs to no library")
    else()
      set(whose "is in ${from}/, which ${linkers} does not link")
    endif()
    string(APPEND problems
           "${file}:${number}: \"${header}\" ${whose}; it may include from ${may}/\n")
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

foreach(target IN LISTS targets)
  foreach(source IN LISTS ${target}.sources)
    check(${source} "${${target}.allowed}" "${${target}.qt}" ${target})
  endforeach()
endforeach()

# The headers, and any other file of a folder that no target compiles, are
# held to what the folder's targets link between them.
foreach(folder IN LISTS folders)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_DUPLICATES ${folder}.allowed)
  foreach(file IN LISTS files)
    if(NOT file IN_LIST compiled)
      check(${file} "${${folder}.allowed}" "${${folder}.qt}" "${${folder}.targets}")
    endif()
  endforeach()
endforeach()

if(problems)
  message(NOTICE "${problems}")
  message(FATAL_ERROR "includes across the layering, listed above")
endif()
