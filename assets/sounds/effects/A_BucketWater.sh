# Water poured into a bucket, whose note rises as it fills.
# level: -25
stream 0 0 0.9 90 260 1200
stream 0.65 0 0.9 90 340 1500
stream 1.3 -1 0.9 90 450 1900
