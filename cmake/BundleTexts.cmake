# SPDX-License-Identifier: GPL-3.0-or-later
# The texts of the macOS bundle that macOS itself shows: the reasons given when NameMender first
# reaches into Documents, the Desktop, Downloads, a removable or a network volume. Their English
# and their translations come from the Linguist catalogues (packaging/macos/usage_descriptions.cpp
# names them), so that translators find them beside every other text.
#
# Sets NM_USAGE_<key> to the English text, escaped for the Info.plist, and NM_INFO_PLIST_STRINGS
# to the InfoPlist.strings written for each language under <binary dir>/bundle-texts/<lang>.lproj.
set(NM_USAGE_KEYS
  NSDocumentsFolderUsageDescription NSDesktopFolderUsageDescription
  NSDownloadsFolderUsageDescription NSRemovableVolumesUsageDescription
  NSNetworkVolumesUsageDescription)
set(NM_BUNDLE_LANGUAGES da nb sv de)

function(nm_unescape_xml text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The source and the translation of message Bundle.<key> in catalogue.
function(nm_bundle_text catalogue key source_out translation_out)
  string(REGEX MATCH
    "<message id=\"Bundle\\.${key}\">[ \t\r\n]*<source>([^<]*)</source>[ \t\r\n]*<translation>([^<]*)</translation>"
    found "${catalogue}")
  if(NOT found)
    message(FATAL_ERROR "Bundle.${key} has no finished translation in the catalogues")
  endif()
  nm_unescape_xml("${CMAKE_MATCH_1}" source)
  nm_unescape_xml("${CMAKE_MATCH_2}" translation)
  set(${source_out} "${source}" PARENT_SCOPE)
  set(${translation_out} "${translation}" PARENT_SCOPE)
endfunction()

set(NM_INFO_PLIST_STRINGS "")
foreach(language IN LISTS NM_BUNDLE_LANGUAGES)
  set(ts "${PROJECT_SOURCE_DIR}/translations/namemender_${language}.ts")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ts}")
  file(READ "${ts}" catalogue)
  set(strings "/* The reasons macOS gives when NameMender first reaches into a guarded place. */\n")
  foreach(key IN LISTS NM_USAGE_KEYS)
    nm_bundle_text("${catalogue}" ${key} english translation)
    string(REPLACE "\\" "\\\\" translation "${translation}")
    string(REPLACE "\"" "\\\"" translation "${translation}")
    string(APPEND strings "\"${key}\" = \"${translation}\";\n")
    # The Info.plist is XML: its English is escaped as XML again.
    string(REPLACE "&" "&amp;" english "${english}")
    string(REPLACE "<" "&lt;" english "${english}")
    set(NM_USAGE_${key} "${english}")
  endforeach()
  set(file "${PROJECT_BINARY_DIR}/bundle-texts/${language}.lproj/InfoPlist.strings")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${strings}" @ONLY)
  list(APPEND NM_INFO_PLIST_STRINGS "${file}")
endforeach()
