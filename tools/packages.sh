# The Debian packages that the project relies on. Sourced by play, check and .ci/run.

PLAY_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev zlib1g-dev libgl1 libgl1-mesa-dri
  libpugixml-dev nlohmann-json3-dev
  librsvg2-bin libxml2-utils fonts-quicksand
  festival festvox-us-slt-hts abcmidi fluidsynth fluidr3mono-gm-soundfont sox lame mawk
)
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool)
LINT_PACKAGES=(git clang-format clang-tidy)

# Installs those of the named packages that are missing.
need_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. If the build fails, install your system's equivalents of:" >&2
    echo "  $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
