#pragma once

#include "host/ad_service.h"
#include "host/audio_device.h"
#include "host/device.h"
#include "host/files.h"
#include "host/http.h"
#include "host/object.h"
#include "host/random.h"
#include "host/resources.h"

namespace dolgaran {

// Everything the game asks of a machine. The machine owns the services and outlives the game; each step it hands the
// game an input snapshot and then draws the object tree, letterboxed in its window.
struct Host {
  Canvas view;  // The game's layer of the object tree; the machine draws its adverts above it.
  Resources& resources;
  AudioDevice& audio;
  Files& files;
  Device& device;
  RandomSource& random;
  Http& http;
  AdService& ads;
};

}  // namespace dolgaran
