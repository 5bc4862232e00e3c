# png_size(FILE OUT): OUT is "WIDTHxHEIGHT" from the PNG's IHDR chunk (the signature, then width
# and height as big-endian 32-bit numbers), or "not a PNG". For the ctest scripts that check the
# pictures the game and the build make.
function(png_size file out)
  file(READ ${file} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 w)
  string(SUBSTRING "${head}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    set(${out} "not a PNG" PARENT_SCOPE)
  else()
    set(${out} "${w}x${h}" PARENT_SCOPE)
  endif()
endfunction()

# expect_png(FILE SIZE WHAT): fails the script unless FILE is a PNG of SIZE ("WxH"); WHAT says
# what it is meant to be.
function(expect_png file size what)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no ${what} at ${file}")
  endif()
  png_size(${file} got)
  if(NOT got STREQUAL size)
    message(FATAL_ERROR "${file} (${what}) is ${got}, not ${size}")
  endif()
endfunction()
