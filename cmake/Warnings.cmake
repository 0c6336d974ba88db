# Warnings on for our own targets; third-party code is added without them.
# The test command turns them into errors (ZANDOR_WERROR=ON); a developer's
# own configure keeps them as warnings unless asked.
option(ZANDOR_WERROR "Treat warnings in our own code as errors" OFF)

function(zandor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(ZANDOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
